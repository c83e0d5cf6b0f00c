import QtQuick
import QtQuick.Layouts

// A reseller signs a client up.
CorvaneDrawer {
    id: drawer

    enum Code { Wanted, Sending, Sent }

    required property var userManager
    property string pAccountEmail
    property var pPlans: []
    property bool pLoadingPlans
    property int codeState: NewClientDrawer.Code.Wanted
    readonly property int codeLength: 6
    readonly property var fields: [firstName, lastName, email, password, repetition, code]
    readonly property bool complete: fields.every(field => field.text !== "") && password.text === repetition.text
                                     && strength.value === 1 && code.text.length === codeLength && pPlans.length > 0
    readonly property bool tall: height > Constants.scaled(700)

    pTitle: qsTr("Create new client")

    onAboutToShow: codeState = NewClientDrawer.Code.Wanted
    onClosed: {
        fields.forEach(field => field.clear())
        plan.select(0)
    }

    Connections {
        target: drawer.userManager

        function onClientCodeSent() { drawer.codeState = NewClientDrawer.Code.Sent }
        function onClientCodeFailed() { drawer.codeState = NewClientDrawer.Code.Wanted }
    }

    Hint {
        visible: drawer.tall
        text: qsTr("This feature allows you to create Corvane accounts registered as your own clients through our resale program.")
    }

    TitleText { visible: drawer.tall; text: qsTr("Client data"); pSize: 14 }

    EvenRow {
        Layout.fillHeight: false

        CorvaneField { id: firstName; pPlaceholderText: qsTr("First name") }
        CorvaneField { id: lastName; pPlaceholderText: qsTr("Last name") }
    }

    WideField { id: email; pPlaceholderText: qsTr("Email") }

    EvenRow {
        Layout.fillHeight: false

        PasswordField { id: password; pPlaceholderText: qsTr("New password") }
        PasswordField { id: repetition; pPlaceholderText: qsTr("Repeat password") }
    }

    PasswordStrength { id: strength; pPassword: password.text }

    TitleText { Layout.topMargin: Constants.scaled(10); text: qsTr("Verification code"); pSize: 14 }

    Hint { text: qsTr("We will send the verification code to your administration email address: ") + drawer.pAccountEmail }

    WideField {
        id: code

        objectName: "clientCode"
        pPlaceholderText: drawer.codeState === NewClientDrawer.Code.Sent
                          ? qsTr("Paste the verification code here...")
                          : qsTr("Click the button to get the verification code...")
    }

    SecondButton {
        Layout.fillWidth: true
        pText: [qsTr("Get code"), qsTr("Sending code..."), qsTr("Code sent!")][drawer.codeState]
        pEnabled: drawer.codeState === NewClientDrawer.Code.Wanted
        onClickedSignal: {
            drawer.codeState = NewClientDrawer.Code.Sending
            drawer.userManager.getClientCode(firstName.text, lastName.text, email.text)
        }
    }

    TitleText { Layout.topMargin: Constants.scaled(10); text: qsTr("Choose plan"); pSize: 14 }
    Hint { visible: drawer.pLoadingPlans; text: qsTr("Loading plans...") }

    CorvaneComboBox {
        id: plan

        Layout.fillWidth: true
        visible: !drawer.pLoadingPlans && drawer.pPlans.length > 0
        pSelectorList: drawer.pPlans
        onPSelectorListChanged: select(0)
    }

    Spacer {}

    CorvaneButton {
        objectName: "createClient"
        Layout.fillWidth: true
        pText: qsTr("Create new client")
        pEnabled: drawer.complete
        onClickedSignal: {
            drawer.userManager.createClient(firstName.text, lastName.text, email.text, password.text, code.text,
                                            plan.pSelectedItem.handle)
            drawer.close()
        }
    }
}
