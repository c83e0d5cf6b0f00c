import QtQuick

// Asks for access to a local folder, where the system grants that only through its folder dialog.
Item {
    id: popups

    required property var cloudManager
    property string pathToAuth
    property string selectedPath

    function ask(path) {
        pathToAuth = path
        explanation.open()
    }

    Connections {
        target: popups.cloudManager

        function onAuthorizeMismatch(pathToAuth, selectedPath) {
            popups.pathToAuth = pathToAuth
            popups.selectedPath = selectedPath
            mismatch.open()
        }
    }

    CorvanePopup {
        id: explanation

        pTitle: qsTr("Authorize Local Access")
        pText: qsTr("On MacOS devices, it is necessary to grant access to the local disk in order to display the local file explorer. Please select the path you wish to allow.")
        pAcceptText: qsTr("Select...")
        pShowCancelButton: false
        onAccept: folderDialog.open()
    }

    CorvaneFolderDialog {
        id: folderDialog

        acceptLabel: qsTr("Authorize this folder")
        pInitialFolder: popups.pathToAuth
        onAcceptedSignal: popups.cloudManager.authorizeLocalPath(popups.pathToAuth, path)
    }

    CorvanePopup {
        id: mismatch

        pTitle: qsTr("Path authorization mismatch")
        pText: qsTr("It seems you are trying to authorize a path other than the default path pre-selected for this device. Are you sure you want to continue?")
        pAcceptText: qsTr("Authorize")
        onAccept: popups.cloudManager.authorizeLocalPath(popups.pathToAuth, popups.selectedPath, false)
    }
}
