import QtQuick
import QtQuick.Layouts

// The third step of a sign-up: the mailed code and the password.
ColumnLayout {
    id: step

    required property var loginManager
    required property string pEmail

    // With what is wrong with the fields, or an empty text.
    signal checked(string fault)

    function findFault() {
        if (pEmail === "")
            return qsTr("Please enter an email address.")
        if (pinField.text === "")
            return qsTr("Please enter the code we just send to your email address")
        if (strength.value < 1)
            return qsTr("Passwords must contain at least 8 characters, a capital letter, a number and a special character.")
        return passwordField.text === repeatField.text ? "" : qsTr("Passwords does not match.")
    }

    function submit() {
        const fault = findFault()
        checked(fault)
        if (fault === "" && !loginManager.loading)
            loginManager.createAccount(passwordField.text, Number(pinField.text))
    }

    spacing: Constants.scaled(12)

    onVisibleChanged: if (visible) pinField.forceActiveFocus()

    CorvaneField { Layout.fillWidth: true; pText: step.pEmail; pInteractive: false }

    CorvaneField {
        id: pinField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("6-digit Validation Code")
        onAccepted: step.submit()
    }

    PasswordField {
        id: passwordField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("New password")
        onAccepted: step.submit()
    }

    PasswordField {
        id: repeatField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("Repeat password")
        onAccepted: step.submit()
    }

    PasswordStrength { id: strength; pPassword: passwordField.text }

    CorvaneButton { Layout.fillWidth: true; pText: qsTr("Create account"); onClickedSignal: step.submit() }
}
