import QtQuick
import QtQuick.Controls

// The account's link for sharing, and the reminder to keep the recovery key.
Item {
    id: popups

    required property var accountManager
    required property var loginManager
    required property var downloadKeyDialog

    function shareAccount(link) {
        shareAccountPopup.ask("", link)
    }

    function askForRecoveryKey() {
        if (!recoveryKeyPopup.visible)
            recoveryKeyPopup.ask(qsTr("Paste your Recovery Key here..."))
    }

    Connections {
        target: popups.accountManager

        function onRecoveryKeyError() { popups.askForRecoveryKey() }
    }

    Connections {
        target: popups.loginManager

        function onShowRecoveryKeyPopup() { popups.askForRecoveryKey() }
    }

    CorvanePopup {
        id: shareAccountPopup

        pTitle: qsTr("Share account")
        pText: qsTr("This link allows you to share your account with other Corvane users. You can use this link to let other users share Shared Drives with you.")
        pAcceptText: qsTr("Go to link")
        pCancelText: qsTr("Copy URL")
        pInteractive: false
        onAccept: Qt.openUrlExternally(pPopupFieldText)
        onCancel: popups.accountManager.copyToClipboard(pPopupFieldText)
    }

    CorvanePopup {
        id: recoveryKeyPopup

        closePolicy: Popup.NoAutoClose
        pTitle: qsTr("Download recovery key")
        pText: qsTr("The recovery key allows you to access your account if you lose your password. Download the document to your computer and keep it in a safe place. If you do not want to see this panel each time the app is opened, please paste your Recovery Key here below:")
        pImageSource: Constants.picture("crvRecoveryKey")
        pAcceptText: pFieldText ? qsTr("Validate key") : qsTr("Download")
        pShowCancelButton: false
        onAccept: {
            if (pPopupFieldText)
                popups.accountManager.checkRecoveryKey(pPopupFieldText)
            else
                popups.downloadKeyDialog.openForAccount()
            clearAnswers()
        }
    }
}
