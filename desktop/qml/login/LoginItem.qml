import QtQuick
import com.corvane.deployment 1.0

// The page shown while nobody is signed in. It resumes the stored session, if there is one.
Item {
    id: page

    required property var loginManager
    required property var accountManager
    readonly property string pVersion: loginManager.getVersion()

    signal sendError(string error)
    signal sendMessage(string message)

    Component.onCompleted: loginManager.resumeSession()

    Connections {
        target: page.loginManager

        function onSendError(error) { page.sendError(error) }
        function onSendMessage(message) { page.sendMessage(message) }
        function onRequest2fa() { twoFactorPopup.ask(qsTr("Authentication Code (2FA)")) }
        function onReloadDevices() { card.clear() }
    }

    CorvaneBgAnimation { anchors.fill: parent }

    SignInCard {
        id: card

        anchors.centerIn: parent
        height: Math.min(page.height - Constants.scaled(150), Constants.scaled(580))
        pIsLoading: page.loginManager.loading
        onLoginRequested: page.loginManager.login(pEmail, pPassword)
        onRegisterRequested: signUpDrawer.open()
    }

    CornerLink {
        anchors.left: parent.left
        pText: qsTr("Privacy Policy")
        onClickedSignal: Qt.openUrlExternally(Deployment.privacyUrl)
    }

    CornerLink {
        anchors.right: parent.right
        pText: "Corvane Desktop " + page.pVersion
        onClickedSignal: versionLog.open()
    }

    CorvanePopup {
        id: twoFactorPopup

        pTitle: qsTr("Two-Factor Authentication Code")
        pText: qsTr("Check your authentication code generation application on your phone for the verification code.")
        pAcceptText: qsTr("Validate")
        pShowCancelButton: false
        onAccept: {
            page.loginManager.login2fa(card.pEmail, card.pPassword, pPopupFieldText)
            clearAnswers()
            card.clear()
        }
    }

    DevicePopups {
        loginManager: page.loginManager
        accountManager: page.accountManager
    }

    SignUpDrawer {
        id: signUpDrawer

        loginManager: page.loginManager
        onClosed: card.clear()
    }

    VersionLogDrawer {
        id: versionLog

        pVersion: page.pVersion
    }

    component CornerLink: LinkButton {
        anchors.bottom: parent.bottom
        anchors.margins: Constants.scaled(10)
        pTextSize: Constants.scaled(10)
        pTextPrimaryColor: "white"
        pTextHoverColor: Constants.cONLINE_COLOR
    }
}
