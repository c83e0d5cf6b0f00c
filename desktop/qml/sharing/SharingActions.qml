import QtQuick

// The node drawer's buttons for links, shared drives and secret spaces, and what they open.
Item {
    id: actions

    required property var drawer
    // Makes a step that closes the node drawer afterwards.
    required property var closing
    readonly property var cloudManager: drawer.cloudManager
    readonly property var node: drawer.node

    readonly property var table: ({
        share: { name: qsTr("Share"), icon: "share", run: () => cloudManager.getNodeLink(node.handle) },
        shareLink: { name: qsTr("Share link"), icon: "share", run: () => cloudManager.getNodeLink(node.handle) },
        meeting: { name: qsTr("Join meeting"), icon: "meeting", run: () => cloudManager.getMeetingLink(node.handle) },
        permissions: { name: qsTr("Manage permissions"), icon: "users", run: () => permissionsDrawer.open() },
        createSharedDrive: { name: qsTr("Create Shared Drive"), icon: "plus",
                             run: () => createSharedDrivePopup.ask(qsTr("Shared Drive name...")) },
        create: { name: qsTr("Create"), icon: "newFolder", run: () => createPopup.ask(qsTr("Folder name...")) },
        nest: { name: qsTr("Nest"), icon: "move", run: () => nestDrawer.browse(startOfNesting(), true) },
        archive: { name: qsTr("Archive"), icon: "archive", danger: true, run: () => archiveDrivePopup.open() },
        unarchive: { name: qsTr("Recover"), icon: "recover", run: () => unarchiveDrivePopup.open() },
        createSecret: { name: qsTr("Create Secret"), icon: "plus", run: closing(() => secretDrawer.show(true)) },
        openSecret: { name: qsTr("Open Secret"), icon: "unblock", run: closing(() => secretDrawer.show(false)) },
        recoveryKey: { name: qsTr("Get Recovery Key"), icon: "key",
                       run: closing(() => drawer.recoveryKeyRequested(node)) },
        close: { name: qsTr("Close"), icon: "lock", danger: true,
                 run: closing(() => cloudManager.closeSecrets(drawer.handles)) },
        closeAll: { name: qsTr("Close all"), icon: "lock", danger: true,
                    run: closing(() => cloudManager.closeAllSecrets()) }
    })

    function showLink(link) {
        sharePopup.ask(link, link)
    }

    // The drive that holds the selection, or the list of drives.
    function startOfNesting() {
        return Number(node.parentHandle) > 0 ? node.parentHandle : String(Utils.cSHARED_DRIVES_ROOT)
    }

    Connections {
        target: actions.cloudManager

        function onLinkCreated(link) { actions.showLink(link) }
        function onMeetingCreated(link) { meetingPopup.ask(link, link) }
    }

    ShareNodePopup { id: sharePopup; manager: actions.cloudManager; onCancel: actions.drawer.close() }

    CorvanePopup {
        id: meetingPopup

        pTitle: qsTr("Join meeting")
        pText: qsTr("The meeting will open in your web browser.")
        pAcceptText: qsTr("Open meeting")
        pInteractive: false
        onAccept: Qt.openUrlExternally(pPopupFieldText)
    }

    CorvanePopup {
        id: createSharedDrivePopup

        pTitle: qsTr("Create shared drive")
        pText: qsTr("Enter a name for the shared drive.")
        pAcceptText: qsTr("Create")
        onAccept: {
            actions.cloudManager.createSharedDrive("0", pPopupFieldText)
            actions.drawer.close()
        }
    }

    CorvanePopup {
        id: createPopup

        pTitle: qsTr("Create")
        pText: qsTr("Name your folder and select whether you want to use it as a shared drive. Shared drives are folders in which you can collaborate with other Corvane users, or with third parties through their link.")
        pAcceptText: qsTr("Create")
        pPopupSelectorList: [{ name: qsTr("Folder"), isDrive: false }, { name: qsTr("Shared drive"), isDrive: true }]
        onAccept: {
            if (pPopupSelectedItem.isDrive)
                actions.cloudManager.createSharedDrive(actions.node.handle, pPopupFieldText)
            else
                actions.cloudManager.createFolder(actions.node.handle, pPopupFieldText)
            actions.drawer.close()
        }
    }

    CorvanePopup {
        id: archiveDrivePopup

        pTitle: qsTr("Archive shared drive")
        pText: qsTr("Are you sure you want to archive %1 shared drive(s)?").arg(actions.drawer.handles.length)
        pAcceptText: qsTr("Archive")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: {
            actions.cloudManager.archiveSharedDrives(actions.drawer.handles)
            actions.drawer.close()
        }
    }

    CorvanePopup {
        id: unarchiveDrivePopup

        pTitle: qsTr("Unarchive shared drive")
        pText: qsTr("Are you sure you want to unarchive %1 shared drive(s)?").arg(actions.drawer.handles.length)
        pAcceptText: qsTr("Unarchive")
        onAccept: {
            actions.cloudManager.unarchiveSharedDrives(actions.drawer.handles)
            actions.drawer.close()
        }
    }

    NodeSelectorDrawer {
        id: nestDrawer

        cloudManager: actions.cloudManager
        pTitle: qsTr("Nest shared drive")
        pAcceptText: qsTr("Nest to: ")
        onAcceptSignal: {
            if (pSelectedTarget.handle)
                cloudManager.nestSharedDrives(actions.drawer.handles, pSelectedTarget.handle, Utils.cSD_INTERNAL)
            else
                cloudManager.unnestSharedDrives(actions.drawer.handles, Utils.cSD_INTERNAL)
            close()
            actions.drawer.close()
        }
    }

    PermissionsDrawer { id: permissionsDrawer; nodeDrawer: actions.drawer }
    SecretDrawer { id: secretDrawer; cloudManager: actions.cloudManager }
}
