import QtQuick

// The questions before a backup is deleted or unblocked. They keep the backup they were opened for, since the list
// may change meanwhile.
Item {
    id: popups

    required property var backupManager
    property string pHandle

    function askToDelete(handle) {
        pHandle = handle
        deletePopup.open()
    }

    function askToUnblock(handle) {
        pHandle = handle
        unblockPopup.open()
    }

    function close() {
        deletePopup.close()
        unblockPopup.close()
    }

    CorvanePopup {
        id: deletePopup

        pTitle: qsTr("Delete Backup")
        pText: qsTr("Deleting a backup means that all programming and files associated with this backup will be deleted. If you want to keep them, it is better to simply deactivate the backup. Are you sure you want to delete?")
        pAcceptText: qsTr("Delete")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: popups.backupManager.deleteBackup(popups.pHandle)
    }

    CorvanePopup {
        id: unblockPopup

        pTitle: qsTr("Unblock Backup")
        pText: qsTr("Please, select the local path to the backup to unblock it.")
        pAcceptText: qsTr("Unblock")
        onAccept: folderDialog.open()
    }

    CorvaneFolderDialog {
        id: folderDialog

        acceptLabel: qsTr("Unblock this folder")
        pInitialFolder: popups.backupManager.getDesktopPath()
        onAcceptedSignal: popups.backupManager.unblockBackup(popups.pHandle, path)
    }
}
