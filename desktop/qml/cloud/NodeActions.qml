import QtQuick

// What the node drawer's buttons do, and the popups that they open.
Item {
    id: actions

    required property var drawer
    readonly property var cloudManager: drawer.cloudManager
    readonly property var node: drawer.node

    readonly property var table: ({
        createFolder: { name: qsTr("Create folder"), icon: "newFolder",
                        run: () => createFolderPopup.ask(qsTr("Folder name...")) },
        upload: { name: qsTr("Upload"), icon: "upload",
                  run: closing(() => drawer.uploadDialogs.askForKind(node.handle)) },
        uploadFiles: { name: qsTr("Upload files"), icon: "upload",
                       run: closing(() => drawer.uploadDialogs.askForFiles(node.handle)) },
        uploadFolder: { name: qsTr("Upload folder"), icon: "uploadFolder",
                        run: closing(() => drawer.uploadDialogs.askForFolder(node.handle)) },
        download: { name: qsTr("Download"), icon: "download",
                    run: closing(() => drawer.downloadDialog.askFor(drawer.pNodeList)) },
        rename: { name: qsTr("Rename"), icon: "edit", run: () => renamePopup.ask(node.name, node.name) },
        renameDevice: { name: qsTr("Rename device"), icon: "edit", run: () => renamePopup.ask(node.name, node.name) },
        move: { name: qsTr("Move"), icon: "move", run: () => moveDrawer.browse(startOfBrowsing()) },
        copy: { name: qsTr("Copy"), icon: "copy", run: () => copyDrawer.browse(startOfBrowsing()) },
        recover: { name: qsTr("Recover"), icon: "recover", run: () => moveDrawer.browse(String(Utils.cCLOUD_ROOT)) },
        versions: { name: qsTr("Show versions"), icon: "versions", run: () => versionsDrawer.show(node) },
        verifyHash: { name: qsTr("Verify hash"), icon: "fingerprint",
                      run: () => verifyHashPopup.ask(node.hash, node.hash) },
        unsync: { name: qsTr("Unsync Folder"), icon: "disable", danger: true,
                  run: closing(() => cloudManager.unsyncFolderById(node.handle)) },
        delete: { name: qsTr("Delete"), icon: "bin", danger: true, run: () => deletePopups.ask() },
        emptyBin: { name: qsTr("Empty Bin"), icon: "delete", danger: true,
                    run: closing(() => cloudManager.emptyBin()) }
    })

    function closing(step) {
        return () => {
            step()
            drawer.close()
        }
    }

    // The shown folder, or its parent when that folder itself is to go.
    function startOfBrowsing() {
        return node.handle === drawer.currentNode.handle ? node.parentHandle : drawer.currentNode.handle
    }

    function move(target) {
        const entries = drawer.pNodeList
        const names = entries.filter(drawer.hasVersions).map(entry => entry.storedName)
        cloudManager.moveNodes(entries.filter(entry => !drawer.hasVersions(entry)).map(entry => entry.handle), target)
        cloudManager.moveNodesByName(names, target)
    }

    CorvanePopup {
        id: createFolderPopup

        pTitle: qsTr("Create folder")
        pText: qsTr("Enter a name for the folder.")
        pAcceptText: qsTr("Create")
        onAccept: {
            actions.cloudManager.createFolder(actions.node.handle, pPopupFieldText)
            actions.drawer.close()
        }
    }

    RenamePopup { id: renamePopup; drawer: actions.drawer }
    DeletePopups { id: deletePopups; drawer: actions.drawer }
    VerifyHashPopup { id: verifyHashPopup; drawer: actions.drawer }
    VersionsDrawer { id: versionsDrawer; nodeDrawer: actions.drawer }

    NodeSelectorDrawer {
        id: moveDrawer

        cloudManager: actions.cloudManager
        pTitle: qsTr("Move node")
        pAcceptText: qsTr("Move to: ")
        onAcceptSignal: {
            actions.move(pSelectedTarget.handle)
            close()
            actions.drawer.close()
        }
    }

    NodeSelectorDrawer {
        id: copyDrawer

        cloudManager: actions.cloudManager
        pTitle: qsTr("Copy node")
        pAcceptText: qsTr("Copy to: ")
        onAcceptSignal: {
            cloudManager.copyNodes(actions.drawer.handles, pSelectedTarget.handle)
            close()
            actions.drawer.close()
        }
    }
}
