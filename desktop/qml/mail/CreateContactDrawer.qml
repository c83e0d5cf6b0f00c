import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Adds a contact by the handle or link of their account, and hands out the user's own.
CorvaneDrawer {
    id: drawer

    required property string accountLink
    readonly property string accountHandle: accountLink.split("/").pop()
    readonly property string linkPrefix: Deployment.webUrl + "/account/"
    readonly property int handleLength: 8
    readonly property bool roomy: height > Constants.scaled(700)

    signal contactEntered(string link, string name)
    signal copyRequested(string text)
    signal sendError(string error)

    function submit() {
        const account = accountField.text.trim()
        if (account.startsWith(linkPrefix))
            contactEntered(account, nameField.text)
        else if (account.length === handleLength)
            contactEntered(linkPrefix + account, nameField.text)
        else
            sendError(qsTr("Error in action ADD_CONTACT: Invalid id or link"))
        close()
    }

    pTitle: qsTr("Create new contact")
    onClosed: {
        accountField.clear()
        nameField.clear()
    }

    Paragraph {
        visible: drawer.roomy
        textFormat: Text.StyledText
        text: qsTr("This feature allows you to add contacts to simplify other functions such as granting access to your account, sending velmos or sharing drives. To add a contact you will need to know their account id or account link. You will find this code in the top menu of the application or in this panel, in the section \"I want to share my account\". For example, as you can see, your account id is: ")
              + `<font color="${Constants.cPRIMARY_COLOR}">${Constants.escaped(drawer.accountHandle)}</font>. `
              + qsTr("Ask your contact for their account id or link and paste it here below.")
    }

    TitleText { Layout.topMargin: Constants.scaled(8); visible: drawer.roomy; text: qsTr("Contact data"); pSize: 14 }

    CorvaneField {
        id: accountField

        Layout.fillWidth: true
        pPlaceholderText: qsTr("Contact account handle or contact link")
    }

    CorvaneField { id: nameField; Layout.fillWidth: true; pPlaceholderText: qsTr("Contact name") }

    CorvaneButton {
        objectName: "createContact"
        Layout.fillWidth: true
        pText: qsTr("Create new contact")
        pEnabled: accountField.text !== "" && nameField.text !== ""
        onClickedSignal: drawer.submit()
    }

    Spacer {}

    MailCard {
        pTitle: qsTr("I want to share my account")
        pText: qsTr("This is your account link. Copy and share it with your contacts so they can add you to their contact list.")

        CorvaneField { Layout.fillWidth: true; pInteractive: false; pText: drawer.accountLink }

        CorvaneButton {
            Layout.minimumWidth: Constants.scaled(160)
            pText: qsTr("Copy my account link")
            onClickedSignal: {
                drawer.copyRequested(drawer.accountLink)
                drawer.close()
            }
        }
    }
}
