import QtQuick

// The versions of a file, to download or to delete.
NodeSelectorDrawer {
    id: versions

    required property var nodeDrawer

    function show(file) {
        pTargets = []
        cloudManager.getVersions(file.parentHandle, file.storedName)
        open()
    }

    function finish() {
        close()
        nodeDrawer.close()
    }

    cloudManager: nodeDrawer.cloudManager
    pTitle: qsTr("Show Versions")
    pCancelText: qsTr("Download: ")
    pAcceptText: qsTr("Delete: ")
    pAcceptColor: Constants.cDANGER_COLOR
    pShowAccept: nodeDrawer.canWrite && nodeDrawer.pIsEditor
    pShowPath: false
    pSelectMultiple: true
    onCancelSignal: {
        nodeDrawer.downloadDialog.askFor(pSelectedTargets)
        finish()
    }
    onAcceptSignal: {
        cloudManager.deleteNodes(pSelectedTargets.map(version => version.handle))
        finish()
    }

    Connections {
        target: versions.cloudManager

        function onReloadVersions() {
            const manager = versions.cloudManager
            versions.pTargets = Array.from({ length: manager.getVersionsCount() }, (_, i) => manager.getVersion(i))
        }
    }
}
