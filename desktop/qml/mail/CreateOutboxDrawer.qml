import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Saves the link of someone's inbox under their contact, which it adds if need be.
CorvaneDrawer {
    id: drawer

    required property var contactManager
    // The owner of the inbox: a contact, or else an account that is none yet.
    property var pContact: null
    property string pNewContactHandle
    property string pNewContactName
    readonly property string linkPrefix: Deployment.webUrl + "/inbox/"
    readonly property string link: linkField.text.trim()

    function openFor(contact) {
        pContact = contact
        open()
    }

    function setOwner(accountHandle, accountName) {
        const contact = contactManager.getContactByAccountId(accountHandle)
        pContact = contact.handle ? contact : null
        pNewContactHandle = pContact ? "" : accountHandle
        pNewContactName = accountName
    }

    function submit() {
        if (pNewContactHandle)
            contactManager.createOutboxWithContact(nameField.text, link, pNewContactHandle,
                                                   contactField.text || pNewContactName)
        else
            contactManager.createOutbox(nameField.text, link, pContact.handle)
        close()
    }

    pTitle: qsTr("Add outbox")
    onLinkChanged: {
        setOwner("", "")
        if (link.startsWith(linkPrefix))
            contactManager.getInboxInfo(link)
    }
    onClosed: {
        nameField.clear()
        linkField.clear()
        contactField.clear()
        setOwner("", "")
    }

    Connections {
        target: drawer.contactManager
        enabled: drawer.link.startsWith(drawer.linkPrefix)

        function onInboxInfoLoaded(accountHandle, accountName) { drawer.setOwner(accountHandle, accountName) }
    }

    Paragraph {
        text: qsTr("Outboxes allow you to communicate easily with your contacts. To add an outbox, give it a name and paste the link your contact gave you.")
    }

    TitleText { Layout.topMargin: Constants.scaled(8); text: qsTr("Outbox data"); pSize: 14 }
    CorvaneField { id: nameField; Layout.fillWidth: true; pPlaceholderText: qsTr("Outbox name...") }

    CorvaneField {
        id: linkField

        objectName: "outboxLink"
        Layout.fillWidth: true
        pPlaceholderText: drawer.linkPrefix + "..."
    }

    CorvaneField {
        Layout.fillWidth: true
        visible: drawer.pContact !== null
        pInteractive: false
        pText: drawer.pContact?.name ?? ""
    }

    Paragraph {
        visible: contactField.visible
        text: qsTr("It looks like this outbox belongs to a user who is not in your contact list. Do you want to add the new contact? Enter their name here: ")
    }

    CorvaneField {
        id: contactField

        objectName: "newContactName"
        Layout.fillWidth: true
        visible: drawer.pNewContactHandle !== ""
        pPlaceholderText: drawer.pNewContactName
    }

    CorvaneButton {
        objectName: "addOutbox"
        Layout.fillWidth: true
        pText: qsTr("Add outbox")
        pEnabled: nameField.text !== "" && drawer.link !== ""
                  && (drawer.pContact !== null || drawer.pNewContactHandle !== "")
        onClickedSignal: drawer.submit()
    }

    Spacer {}
}
