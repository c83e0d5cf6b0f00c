import QtQuick
import QtQuick.Controls

// The questions of the Velmo page.
Item {
    id: popups

    required property var contactManager
    // What is asked about. It is kept here since a reload may change the page's choice meanwhile.
    property var node: ({})

    signal inboxRequested()

    function askToRename(row) {
        node = row
        renamePopup.ask(qsTr("Name..."), row.name)
    }

    function askToDelete(row) {
        node = row
        const popup = row.replyToInbox ? threadPopup : deletePopup
        popup.open()
    }

    function askForReceiptFolder(handle) {
        receiptDialog.record = handle
        receiptDialog.open()
    }

    function demandInbox() {
        inboxPopup.open()
    }

    Connections {
        target: popups.contactManager

        function onNodeLinkCreated(link) { sharePopup.ask("", link) }
    }

    ShareNodePopup { id: sharePopup; manager: popups.contactManager }

    CorvanePopup {
        id: renamePopup

        pTitle: qsTr("Rename node")
        pText: qsTr("Write a new name for your node.")
        pAcceptText: qsTr("Rename")
        onAccept: if (pPopupFieldText) popups.contactManager.renameNode(popups.node.handle, pPopupFieldText)
    }

    CorvanePopup {
        id: deletePopup

        // Whole sentences, since other languages bend them to the noun.
        readonly property var texts: ({
            [Utils.cINBOX]: [qsTr("Delete inbox?"), qsTr("Are you sure you want to remove this inbox?")],
            [Utils.cOUTBOX]: [qsTr("Delete outbox?"), qsTr("Are you sure you want to remove this outbox?")],
            [Utils.cCONTACT]: [qsTr("Delete contact?"), qsTr("Are you sure you want to remove this contact?")],
            [Utils.cRECORD]: [qsTr("Delete record?"), qsTr("Are you sure you want to remove this record?")]
        })[popups.node.type] ?? [qsTr("Delete node"), qsTr("Are you sure you want to remove this node?")]

        pTitle: texts[0]
        pText: texts[1]
        pAcceptText: qsTr("Delete")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: popups.contactManager.deleteNode(popups.node.handle)
    }

    CorvanePopup {
        id: threadPopup

        pTitle: qsTr("Delete thread")
        pText: qsTr("Do you want to delete the whole thread or just the last velmo?")
        pAcceptText: qsTr("Whole thread")
        pCancelText: qsTr("Last message")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: popups.contactManager.deleteRecordsByReplyToInbox(popups.node.replyToInbox)
        onCancel: popups.contactManager.deleteNode(popups.node.handle)
    }

    CorvanePopup {
        id: inboxPopup

        closePolicy: Popup.NoAutoClose
        pTitle: qsTr("Create inbox")
        pText: qsTr("It looks like you haven't created your first inbox yet. Create your first inbox to get started with Velmo.")
        pImageSource: Constants.picture("crvInbox")
        pAcceptText: qsTr("Create inbox")
        pShowCancelButton: false
        onAccept: popups.inboxRequested()
    }

    CorvaneFolderDialog {
        id: receiptDialog

        property string record

        acceptLabel: qsTr("Download here")
        pInitialFolder: popups.contactManager.getDesktopPath()
        onAcceptedSignal: popups.contactManager.downloadReceipt(record, path)
    }
}
