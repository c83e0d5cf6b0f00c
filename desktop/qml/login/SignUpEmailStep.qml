import QtQuick
import QtQuick.Layouts

// The first step of a sign-up: who the customer is.
ColumnLayout {
    id: step

    required property var loginManager
    readonly property string pEmail: userEmailField.text

    // With what is wrong with the fields, or an empty text.
    signal checked(string fault)

    function submit() {
        if (loginManager.loading)
            return
        if (!pEmail || !firstNameField.text || !lastNameField.text)
            return checked(qsTr("The fields cannot be empty."))
        checked("")
        loginManager.verifyEmail(pEmail, firstNameField.text, lastNameField.text)
    }

    spacing: Constants.scaled(12)

    Component.onCompleted: userEmailField.forceActiveFocus()

    CorvaneField {
        id: userEmailField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("Email")
        onAccepted: step.submit()
    }

    CorvaneField {
        id: firstNameField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("First name")
        onAccepted: step.submit()
    }

    CorvaneField {
        id: lastNameField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("Last name")
        onAccepted: step.submit()
    }

    CorvaneButton { Layout.fillWidth: true; pText: qsTr("Send verification code"); onClickedSignal: step.submit() }
}
