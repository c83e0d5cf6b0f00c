import QtQuick

// Asks where the nodes of pNodeList go, and downloads them.
CorvaneFolderDialog {
    required property var cloudManager
    property var pNodeList: []

    function askFor(nodes) {
        pNodeList = nodes
        open()
    }

    acceptLabel: qsTr("Download here")
    pInitialFolder: cloudManager.getDesktopPath()
    onRejected: pNodeList = []
    onAcceptedSignal: {
        cloudManager.download(pNodeList.map(node => node.handle), path)
        pNodeList = []
    }
}
