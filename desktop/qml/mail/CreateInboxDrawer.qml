import QtQuick
import QtQuick.Layouts

// Asks for the name and description of a new inbox.
CorvaneDrawer {
    id: drawer

    required property var contactManager

    pTitle: qsTr("Create new inbox")
    onClosed: {
        nameField.clear()
        descriptionField.clear()
    }

    Paragraph { text: qsTr("Inboxes allow you to organize your records and manage your threads.") }
    TitleText { Layout.topMargin: Constants.scaled(8); text: qsTr("Inbox data"); pSize: 14 }
    CorvaneField { id: nameField; Layout.fillWidth: true; pPlaceholderText: qsTr("Inbox name...") }
    CorvaneField { id: descriptionField; Layout.fillWidth: true; pPlaceholderText: qsTr("Inbox description...") }

    CorvaneButton {
        objectName: "createInbox"
        Layout.fillWidth: true
        pText: qsTr("Create inbox")
        pEnabled: nameField.text !== "" && descriptionField.text !== ""
        onClickedSignal: {
            drawer.contactManager.createInbox(nameField.text, descriptionField.text)
            drawer.close()
        }
    }

    Spacer {}
}
