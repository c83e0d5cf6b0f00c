import QtQuick
import com.corvane.deployment 1.0

// What stands between a user and the end of their session: the password check, and a blocked account.
Item {
    id: popups

    required property var loginManager

    signal recoveryKeyRequested()

    function askToLogout() {
        logoutPopup.ask(qsTr("Password..."))
    }

    Connections {
        target: popups.loginManager

        function onShowInvoicingAlert() { invoicingPopup.open() }
        function onLogoutError() { logoutErrorPopup.open() }
        function onLogoutSuccess() { popups.loginManager.logout() }
    }

    CorvanePopup {
        id: logoutPopup

        pTitle: qsTr("Logout")
        pText: qsTr("Before logging out, confirm that you remember your password so that you do not lose access to your data.")
        pAcceptText: qsTr("Verify password")
        pPasswordField: true
        onAccept: {
            popups.loginManager.verifyPassword(pPopupFieldText)
            clearAnswers()
        }
    }

    CorvanePopup {
        id: logoutErrorPopup

        pTitle: qsTr("Logout error")
        pText: qsTr("The authentication data you have provided is not correct. Since we can not access your encrypted password, we strongly recommend you to download the Recovery Key for your account before logging out. If you do not remember your password and do not have this key, you will not be able to access your data again once you have logged out.")
        pAcceptText: qsTr("Get Recovery Key")
        pCancelText: qsTr("Logout")
        pCloseOnSignal: false
        onAccept: popups.recoveryKeyRequested()
        onCancel: {
            close()
            popups.loginManager.logout()
        }
    }

    CorvanePopup {
        id: invoicingPopup

        pTitle: qsTr("Invoicing error")
        pText: qsTr("It looks like your account has been blocked because you do not have a valid payment method. Please update your account information to log in.")
        pAcceptText: qsTr("Set payment")
        pInteractive: false
        onAccept: Qt.openUrlExternally(Deployment.webUrl + "/login")
    }
}
