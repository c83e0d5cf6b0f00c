import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The white card that asks for the address and the password.
Rectangle {
    id: card

    required property bool pIsLoading
    readonly property string pEmail: emailField.text
    readonly property string pPassword: passwordField.text

    signal loginRequested()
    signal registerRequested()

    function clear() {
        emailField.clear()
        passwordField.clear()
        passwordField.pIsPassword = true
    }

    function submit() {
        if (!pIsLoading)
            loginRequested()
    }

    width: Constants.scaled(500)
    radius: Constants.scaled(20)

    onVisibleChanged: if (visible) emailField.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(40)
        anchors.bottomMargin: Constants.scaled(25)
        spacing: Constants.scaled(12)

        Spacer {}

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/vectors/vectors/corvane_h.svg"
            sourceSize.height: Constants.scaled(70)
        }

        TitleText {
            Layout.fillWidth: true
            Layout.topMargin: Constants.scaled(10)
            text: qsTr("Privacy for your data.")
            pSize: 30
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
        }

        Spacer {}

        CorvaneField {
            id: emailField

            objectName: "loginEmail"
            Layout.fillWidth: true
            focus: true
            pPlaceholderText: qsTr("Email")
            onAccepted: card.submit()
        }

        PasswordField {
            id: passwordField

            objectName: "loginPassword"
            Layout.fillWidth: true
            pPlaceholderText: qsTr("Password")
            onAccepted: card.submit()
        }

        CorvaneButton {
            objectName: "loginButton"
            Layout.fillWidth: true
            Layout.topMargin: Constants.scaled(8)
            pText: card.pIsLoading ? qsTr("Logging in...") : qsTr("Login")
            pEnabled: !card.pIsLoading
            onClickedSignal: card.submit()
        }

        Spacer {}

        RowLayout {
            Layout.fillHeight: false
            Layout.leftMargin: -registerButton.inset
            Layout.rightMargin: -registerButton.inset

            LinkButton {
                pText: qsTr("I forgot my password...")
                onClickedSignal: Qt.openUrlExternally(Deployment.webUrl + "/recover")
            }

            Spacer {}

            LinkButton {
                id: registerButton

                objectName: "register"
                pText: qsTr("Register")
                pEnabled: !card.pIsLoading
                onClickedSignal: card.registerRequested()
            }
        }
    }
}
