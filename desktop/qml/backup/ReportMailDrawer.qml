import QtQuick
import QtQuick.Layouts

// Whether backup reports are mailed, and to whom.
CorvaneDrawer {
    id: drawer

    required property var backupManager
    required property var userManager

    pTitle: qsTr("SMTP email notifications")
    onAboutToShow: {
        addressField.text = backupManager.getMailToNotify() || userManager.getUser().email
        reportSwitch.checked = backupManager.getReportStatus()
    }

    Hint {
        text: qsTr("Tell us at which email address you would like to receive information about events occurring in your account, such as backup reports.")
    }

    CorvaneField {
        id: addressField

        objectName: "reportAddress"
        Layout.fillWidth: true
        pPlaceholderText: qsTr("Email address")
        onAccepted: changeButton.clickedSignal()
    }

    CorvaneButton {
        id: changeButton

        Layout.fillWidth: true
        pText: qsTr("Change address")
        onClickedSignal: {
            drawer.backupManager.setupMailToNotify(addressField.text.trim())
            drawer.close()
        }
    }

    TitleText { Layout.topMargin: Constants.scaled(20); text: qsTr("Setup alerts"); pSize: 14 }

    CorvaneSwitch {
        id: reportSwitch

        text: qsTr("Backup Reports")
        onToggled: drawer.backupManager.setReportStatus(checked)
    }

    Spacer {}
}
