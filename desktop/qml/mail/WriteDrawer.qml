import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Composes a Velmo or a reply.
CorvaneDrawer {
    id: drawer

    required property var contactManager
    required property var cloudManager
    required property var inboxes
    // Each has contactName and outbox.
    required property var recipients
    // The record that is answered, if any.
    property var answered: null
    property var paths: []
    readonly property string thread: answered?.replyToInbox ?? ""
    // By thread, the Velmos that failed. Each comes back when the drawer next opens for its thread.
    property var unsent: ({})
    property bool isRetry
    property bool available: true
    readonly property int mostFiles: 50
    // The subject is the name of a node.
    readonly property string notInSubjects: "\\/:*?\"<>|"
    readonly property bool subjectIsValid: !Array.from(notInSubjects).some(sign => subjectField.text.includes(sign))

    signal recipientsRequested()
    signal outboxRequested()
    signal threadRequested()
    signal written(var links, var velmo)
    signal sendError(string error)

    function replyTo(record) {
        answered = record
        open()
    }

    function attach(chosen) {
        if (paths.length + chosen.length > mostFiles)
            sendError(qsTr("Upload error: too many files"))
        else
            paths = paths.concat(chosen)
    }

    function restoreUnsent() {
        const velmo = unsent[thread]
        delete unsent[thread]
        isRetry = velmo !== undefined
        subjectField.text = velmo?.subject ?? ""
        messageArea.text = velmo?.message ?? ""
        paths = velmo?.paths ?? []
    }

    function submit() {
        written(answered ? [answered.replyToInbox] : recipients.map(recipient => recipient.outbox.link), {
            subject: subjectField.text,
            message: messageArea.text,
            replyInbox: answered ? answered.parentHandle : inboxBox.pSelectedItem?.handle ?? "",
            paths: paths,
            thread: thread
        })
        close()
    }

    width: Math.min(Constants.scaled(620), parent ? parent.width : 0)
    // A stray click must not throw the text away.
    closePolicy: Popup.CloseOnEscape
    pTitle: qsTr("Write a Velmo")

    onAboutToShow: {
        available = true
        inboxBox.select(0)
        restoreUnsent()
    }
    onClosed: {
        subjectField.clear()
        messageArea.clear()
        paths = []
        answered = null
    }

    Connections {
        target: drawer.contactManager

        function onAvailabilityChecked(available) { drawer.available = available }
    }

    Paragraph {
        pSize: 11
        text: drawer.answered ? qsTr("Write your message and click on 'Send Velmo'.")
            : qsTr("To send a Velmo, it is necessary to have an outbox url to send your files to. If your contact does not appear in your recipients list, ask him/her for an outbox link and add him/her as a new recipient.")
    }

    ColumnLayout {
        Layout.fillHeight: false
        visible: !drawer.answered
        spacing: Constants.scaled(8)

        RowLayout {
            MailLink { pText: qsTr("Create new recipient"); onClickedSignal: drawer.outboxRequested() }
            Spacer {}

            MailLink {
                pText: qsTr("I don't have an outbox address yet...")
                onClickedSignal: {
                    drawer.close()
                    drawer.threadRequested()
                }
            }
        }

        RowLayout {
            spacing: Constants.scaled(10)

            CorvaneTextArea {
                objectName: "recipientsText"
                Layout.fillWidth: true
                Layout.minimumHeight: Constants.scaled(40)
                padding: Constants.scaled(12)
                pInteractive: false
                pPlaceholderText: qsTr("Recipients...")
                pText: drawer.recipients.map(to => `${to.contactName} [${to.outbox.name}]`).join("\n")
            }

            CorvaneButton {
                objectName: "setupRecipients"
                Layout.alignment: Qt.AlignTop
                pText: qsTr("Setup recipients")
                onClickedSignal: drawer.recipientsRequested()
            }
        }

        RowLayout {
            spacing: Constants.scaled(10)

            TitleText { text: qsTr("Store replies in: ") }
            CorvaneComboBox { id: inboxBox; Layout.fillWidth: true; pSelectorList: drawer.inboxes }
        }

        Paragraph {
            text: qsTr("Select an inbox in which to receive responses to this message")
            pSize: 10
            color: Constants.cMUTED_COLOR
        }
    }

    TitleText { text: qsTr("Message"); pSize: 14 }

    Paragraph {
        visible: drawer.isRetry
        text: qsTr("This Velmo did not reach all its recipients, so it has been kept for you.")
        pSize: 10
        color: Constants.cDANGER_COLOR
    }

    CorvaneField { id: subjectField; objectName: "subject"; Layout.fillWidth: true; pPlaceholderText: qsTr("Subject") }

    Paragraph {
        visible: !drawer.subjectIsValid
        text: qsTr("A subject cannot contain any of these characters: ") + Array.from(drawer.notInSubjects).join(" ")
        pSize: 10
        color: Constants.cDANGER_COLOR
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Constants.scaled(100)

        CorvaneTextArea {
            id: messageArea

            objectName: "message"
            padding: Constants.scaled(12)
            font.weight: Font.Normal
            pPlaceholderText: qsTr("Write a message...")
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(10)

        QuietButton {
            objectName: "attachFiles"
            pText: qsTr("Attach files")
            pIconSource: Constants.icon("clip")
            onClickedSignal: filesDialog.open()
        }

        MailLink { pText: drawer.paths.length + qsTr(" files attached"); onClickedSignal: attachments.open() }
        Spacer {}

        CorvaneButton {
            objectName: "sendVelmo"
            pText: qsTr("Send Velmo")
            pIconSource: Constants.icon("send")
            pEnabled: (drawer.answered !== null || drawer.recipients.length > 0) && drawer.available
                      && subjectField.text !== "" && drawer.subjectIsValid && messageArea.text !== ""
            // Not while it slides shut, or a double click would send twice.
            onClickedSignal: if (drawer.opened) drawer.submit()
        }
    }

    CorvaneFileDialog {
        id: filesDialog

        title: qsTr("Attach files")
        acceptLabel: qsTr("Upload")
        pInitialFolder: drawer.contactManager.getDesktopPath()
        onAcceptedSignal: drawer.attach(paths)
    }

    NodeSelectorDrawer {
        id: attachments

        cloudManager: drawer.cloudManager
        pTitle: qsTr("Attached files")
        pAcceptText: qsTr("Delete: ")
        pCancelText: qsTr("Close")
        pAcceptColor: Constants.cDANGER_COLOR
        pShowPath: false
        cancelActs: false
        pTargets: drawer.paths.map((path, position) => ({
            handle: "attachment " + position,
            position: position,
            name: path.split("/").pop(),
            type: Utils.cFILE,
            creationDate: Qt.formatDateTime(new Date(), "dd/MM/yyyy hh:mm:ss")
        }))
        onAcceptSignal: drawer.paths = drawer.paths.filter((_, position) => position !== pSelectedTarget.position)
    }
}
