import QtQuick

// Asks where a snapshot's report goes, and writes it.
CorvaneFolderDialog {
    required property var backupManager
    required property var userManager
    property string pName
    property string pInfo

    function askFor(name, info) {
        pName = name
        pInfo = info
        open()
    }

    acceptLabel: qsTr("Download here")
    pInitialFolder: backupManager.getDesktopPath()
    onAcceptedSignal: {
        const user = userManager.getUser()
        backupManager.downloadBackupReport(pName, path, pInfo, user.firstName + " " + user.lastName, user.email)
    }
}
