import QtQuick
import QtQuick.Layouts

// The options of the selected local entries, or of the shown local folder.
CorvaneDrawer {
    id: drawer

    required property var cloudManager
    required property bool canWrite
    required property string drivePath

    // Entries as LocalPanel builds them.
    property var pNodeList: []
    readonly property var node: pNodeList[0] ?? ({})
    readonly property bool single: pNodeList.length === 1

    readonly property var actions: ({
        sync: { name: qsTr("Sync Folder"), icon: "sync", writes: true,
                run: () => runForEach(entry => cloudManager.syncFolder(entry.path)) },
        unsync: { name: qsTr("Unsync Folder"), icon: "disable", writes: true, danger: true,
                  run: () => runForEach(entry => cloudManager.unsyncFolder(entry.path)) },
        upload: { name: qsTr("Upload"), icon: "upload", writes: true,
                  run: () => runForEach(entry => cloudManager.uploadLocalNode(entry.path)) },
        createFolder: { name: qsTr("Create folder"), icon: "newFolder", forOne: true,
                        run: () => createFolderPopup.ask(qsTr("Folder name...")) },
        rename: { name: qsTr("Rename"), icon: "edit", forOne: true, run: () => renamePopup.ask(node.name, node.name) },
        move: { name: qsTr("Move"), icon: "move", run: () => movePopup.open() },
        copy: { name: qsTr("Copy"), icon: "copy", run: () => copyPopup.open() },
        delete: { name: qsTr("Delete"), icon: "bin", danger: true, run: () => deletePopup.open() }
    })

    function show(entries) {
        pNodeList = entries
        open()
    }

    function rule() {
        if (pNodeList.every(entry => entry.watched))
            return "unsync createFolder copy delete"
        if (pNodeList.some(entry => entry.watched))
            return "copy delete"
        if (pNodeList.some(entry => entry.type === Utils.cFILE))
            return "upload rename move copy delete"
        return single && node.path === drivePath ? "sync upload createFolder"
                                                 : "sync upload createFolder rename move copy delete"
    }

    function runForEach(operation) {
        pNodeList.forEach(operation)
        close()
    }

    width: Constants.scaled(350)
    pMargin: Constants.scaled(22)

    SelectionSummary {
        pEntries: drawer.pNodeList
        pBadge: qsTr("LOCAL")
        pDescription: drawer.node.date + " | " + drawer.node.size
    }

    ActionGrid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Constants.scaled(12)
        pActions: drawer.rule().split(" ").map(name => drawer.actions[name])
            .filter(action => (drawer.canWrite || !action.writes) && (drawer.single || !action.forOne))
    }

    Spacer {
        CorvanePopup {
            id: createFolderPopup

            pTitle: qsTr("Create folder")
            pText: qsTr("Enter a name for the folder.")
            pAcceptText: qsTr("Create")
            onAccept: drawer.runForEach(entry => drawer.cloudManager.createLocalFolder(entry.path, pPopupFieldText))
        }

        CorvanePopup {
            id: renamePopup

            pTitle: qsTr("Rename local node")
            pText: qsTr("Write a new name for your node.")
            pAcceptText: qsTr("Rename")
            onAccept: drawer.runForEach(
                entry => drawer.cloudManager.renameLocalNode(entry.path, pPopupFieldText, entry.type))
        }

        TargetPopup {
            id: movePopup

            pTitle: qsTr("Move local node")
            pAcceptText: qsTr("Move")
            onAccept: drawer.runForEach(
                entry => drawer.cloudManager.moveLocalNode(entry.path, pPopupTargetPath, entry.type))
        }

        TargetPopup {
            id: copyPopup

            pTitle: qsTr("Copy local node")
            pAcceptText: qsTr("Copy")
            onAccept: drawer.runForEach(
                entry => drawer.cloudManager.copyLocalNode(entry.path, pPopupTargetPath, entry.type))
        }

        CorvanePopup {
            id: deletePopup

            pTitle: qsTr("Delete local node")
            pText: qsTr("Are you sure you want to remove %1 node(s)?").arg(drawer.pNodeList.length)
            pAcceptText: qsTr("Delete")
            pAcceptColor: Constants.cDANGER_COLOR
            onAccept: drawer.runForEach(entry => drawer.cloudManager.deleteLocalNode(entry.path, entry.type))
        }
    }

    component TargetPopup: CorvanePopup {
        pText: qsTr("Please, select the destination path for the node.")
        pTargetPathVisible: true
    }
}
