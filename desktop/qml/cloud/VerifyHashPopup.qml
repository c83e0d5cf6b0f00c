import QtQuick

// Compares a local file with the hash of the node drawer's file.
CorvanePopup {
    id: popup

    required property var drawer
    property bool calculating: false

    pTitle: qsTr("Verify hash")
    pText: qsTr("Select a file on your computer in order to compare the hashes.")
    pAcceptText: calculating ? qsTr("Calculating...") : qsTr("Verify")
    pTargetPathVisible: true
    pSelectFolder: false
    pInitialFolder: drawer.cloudManager.getDesktopPath()
    pCloseOnSignal: false
    onClosed: calculating = false
    onCancel: close()
    onAccept: {
        if (calculating || !pPopupTargetPath)
            return
        calculating = true
        drawer.cloudManager.verifyHash(pPopupFieldText, pPopupTargetPath)
    }

    Connections {
        target: popup.drawer.cloudManager
        enabled: popup.calculating

        function onHashVerified() {
            popup.close()
            popup.drawer.close()
        }
    }
}
