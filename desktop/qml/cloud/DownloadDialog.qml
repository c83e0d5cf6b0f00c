import QtQuick

// Asks where the nodes of pNodeList go, or what pLink leads to, and downloads that.
CorvaneFolderDialog {
    required property var cloudManager
    property var pNodeList: []
    property string pLink

    function askFor(nodes) {
        forget()
        pNodeList = nodes
        open()
    }

    function askForLink(link) {
        forget()
        pLink = link
        open()
    }

    function forget() {
        pNodeList = []
        pLink = ""
    }

    acceptLabel: qsTr("Download here")
    pInitialFolder: cloudManager.getDesktopPath()
    onRejected: forget()
    onAcceptedSignal: {
        if (pLink)
            cloudManager.downloadLink(pLink, path)
        else
            cloudManager.download(pNodeList.map(node => node.handle), path)
        forget()
    }
}
