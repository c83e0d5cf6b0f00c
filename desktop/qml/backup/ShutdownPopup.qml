import QtQuick
import QtQuick.Controls

// The countdown before the computer is switched off. Only its buttons close it, so it never runs on unseen.
CorvanePopup {
    id: popup

    required property var backupManager
    readonly property int fullCount: 30
    property int pShutdownCount: fullCount

    closePolicy: Popup.NoAutoClose
    pCloseOnLogout: false
    pInteractive: false
    pTitle: qsTr("Shutdown computer")
    pText: qsTr("Your backups were programmed to shutdown the computer at the end of the transfers. If you do not cancel, your computer will shutdown in 30 seconds.")
    pAcceptText: qsTr("Shutdown in: ") + pShutdownCount
    onAccept: backupManager.doShutdown()
    onCancel: backupManager.cancelShutdown()

    Connections {
        target: popup.backupManager

        function onShowShutdownAlert() {
            popup.pShutdownCount = popup.fullCount
            popup.open()
        }

        function onReloadShutdownCount(count) {
            popup.pShutdownCount = count
        }
    }

    // The system may refuse to switch off.
    Timer { interval: 1000; running: popup.visible && popup.pShutdownCount === 1; onTriggered: popup.close() }
}
