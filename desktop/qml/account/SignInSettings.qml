import QtQuick
import QtQuick.Layouts

// What the user signs in with: recovery key, second factor and password.
ColumnLayout {
    id: settings

    required property var userManager
    required property var downloadKeyDialog
    property bool pHasTwoFactor
    property bool pIsGuest

    signal sendError(string error)

    function clearPasswords() {
        password.clear()
        confirmation.clear()
    }

    function changePassword() {
        if (password.text === confirmation.text)
            userManager.changePassword(password.text)
        else
            sendError(qsTr("Passwords do not match"))
        clearPasswords()
    }

    spacing: Constants.scaled(10)

    onVisibleChanged: {
        clearPasswords()
        twoFactorDrawer.close()
    }

    SettingsSection {
        pTitle: qsTr("Download Recovery Key")
        pExplanation: qsTr("The recovery key allows you to regain access to your account even if you lose your password.")

        EvenRow {
            CorvaneButton { pText: qsTr("Download"); onClickedSignal: settings.downloadKeyDialog.openForAccount() }

            SecondButton {
                pText: qsTr("Recover Account")
                onClickedSignal: Qt.openUrlExternally(settings.downloadKeyDialog.pRecoveryUrl)
            }
        }
    }

    SettingsSection {
        visible: !settings.pIsGuest
        pTitle: qsTr("Two-Factor Authentication ") + (settings.pHasTwoFactor ? qsTr("enabled") : qsTr("disabled"))
        pExplanation: qsTr("Two-factor authentication allows you to ensure that only you can access your account.")

        CorvaneButton {
            Layout.fillWidth: true
            pText: settings.pHasTwoFactor ? qsTr("Disable 2FA") : qsTr("Enable 2FA")
            onClickedSignal: settings.pHasTwoFactor ? twoFactorDrawer.open() : settings.userManager.generate2faUrl()
        }
    }

    SettingsSection {
        pTitle: qsTr("Change Password")
        pExplanation: qsTr("This function will change your account password. If you are impersonated on a client account, it will not change the password of the client, but the password of your administrative account.")

        EvenRow {
            PasswordField { id: password; pPlaceholderText: qsTr("New password") }

            PasswordField {
                id: confirmation

                pPlaceholderText: qsTr("Confirm password")
                onAccepted: settings.changePassword()
            }
        }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Change password")
            onClickedSignal: settings.changePassword()
        }
    }

    TwoFactorDrawer {
        id: twoFactorDrawer

        userManager: settings.userManager
        pEnabling: !settings.pHasTwoFactor
    }

    Connections {
        target: settings.userManager
        enabled: settings.visible

        function onMfaCreated(url, qrPath) { twoFactorDrawer.showEnrolment(url, qrPath) }
    }
}
