import QtQuick
import QtQuick.Layouts

// The chosen record with its actions, over the records of its thread.
ColumnLayout {
    id: pane

    // The MailBrowser.
    required property var mail
    property bool pCanWrite
    property bool pWide
    readonly property var record: mail.current ?? ({})
    readonly property bool external: record.external ?? false

    signal replyRequested()
    signal deleteRequested()
    signal filesRequested(var files)
    signal receiptRequested(string handle)

    spacing: Constants.scaled(10)

    RowLayout {
        Layout.fillHeight: false

        BodyText {
            Layout.fillWidth: true
            text: [pane.record.inboxName, pane.record.creationDate].filter(part => part).join("  ·  ")
            pSize: 10
            color: Constants.cMUTED_COLOR
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        ToolButtons {
            pEntries: [
                { name: qsTr("Reply to this thread"), itemIcon: Constants.icon("reply"), run: pane.replyRequested,
                  isVisible: pane.external && Boolean(pane.record.replyToInbox) && pane.pCanWrite },
                { name: qsTr("Mark as unread"), itemIcon: Constants.icon("mail"), isVisible: pane.external,
                  run: () => pane.mail.isUnread(pane.record) || pane.mail.mark(Utils.cUNREAD) },
                { name: qsTr("Delete"), itemIcon: Constants.icon("bin"), danger: true, run: pane.deleteRequested }
            ]
        }
    }

    Paragraph { text: pane.record.subject ?? ""; pSize: 18; font.weight: Font.DemiBold; maximumLineCount: 3 }

    BodyText {
        Layout.fillWidth: true
        text: (pane.external ? pane.record.sender : pane.record.receiver) ?? ""
        maximumLineCount: 1
    }

    Rule {}

    CorvaneList {
        objectName: "mailThread"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: pane.mail.thread
        onModelChanged: Qt.callLater(positionViewAtEnd)

        delegate: MailMessage {
            required property var modelData

            width: ListView.view.width
            record: modelData
            contactManager: pane.mail.contactManager
            pWide: pane.pWide
            onFilesRequested: pane.filesRequested(files)
            onReceiptRequested: pane.receiptRequested(record.handle)
        }
    }
}
