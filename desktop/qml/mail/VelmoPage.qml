import QtQuick
import QtQuick.Controls

// The secure mail: its sections, the list of one of them, and what is chosen there.
Item {
    id: page

    required property var contactManager
    required property var cloudManager
    required property var corvaneHeader
    required property var downloadDialog
    required property var createOutboxDrawer
    required property var createContactDrawer
    required property var contacts
    property alias pAccount: sections.pAccount
    readonly property bool narrow: width < Constants.scaled(900)

    signal sendError(string error)

    function clear() {
        for (const drawer of [recipientsDrawer, writeDrawer, threadDrawer, inboxDrawer, filesDrawer])
            drawer.close()
        sendQueue.clear()
        writeDrawer.unsent = {}
        browser.clear()
    }

    function write() {
        if (contactManager.getAllInboxesCount() === 0)
            popups.demandInbox()
        else
            writeDrawer.open()
    }

    MailBrowser {
        id: browser

        contactManager: page.contactManager
        contacts: page.contacts
        search: page.visible ? page.corvaneHeader.pSearcher.text : ""
        onMoved: page.corvaneHeader.pSearcher.clear()
    }

    MailSendQueue {
        id: sendQueue

        contactManager: page.contactManager
        onFailed: velmo => writeDrawer.unsent[velmo.thread] = velmo
    }

    Connections {
        target: page.contactManager

        function onForceInboxCreate() {
            writeDrawer.close()
            popups.demandInbox()
        }
    }

    SplitView {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)

        handle: Item {
            implicitWidth: Constants.scaled(14)

            Rectangle {
                anchors.centerIn: parent
                width: Constants.scaled(4)
                height: Constants.scaled(36)
                radius: width / 2
                color: parent.SplitHandle.hovered ? Constants.cPRIMARY_COLOR : Constants.cLINE_COLOR
            }
        }

        MailSections {
            id: sections

            SplitView.minimumWidth: Constants.scaled(44)
            SplitView.preferredWidth: Constants.scaled(page.narrow ? 44 : 200)
            SplitView.maximumWidth: page.width / 4
            browser: browser
            pCanWrite: sendQueue.pVelmoFinished
            onWriteRequested: page.write()
            onThreadRequested: threadDrawer.open()
        }

        MailList {
            SplitView.minimumWidth: Constants.scaled(260)
            SplitView.preferredWidth: Constants.scaled(page.narrow ? 270 : 380)
            browser: browser
            pCanWrite: sendQueue.pVelmoFinished
            onWriteRequested: page.write()
            onThreadRequested: threadDrawer.open()
            onInboxRequested: inboxDrawer.open()
            onContactRequested: page.createContactDrawer.open()
            onOutboxRequested: page.createOutboxDrawer.openFor(browser.opened)
        }

        Rectangle {
            readonly property bool showsRecord: browser.current?.type === Utils.cRECORD

            SplitView.minimumWidth: Constants.scaled(280)
            radius: Constants.scaled(20)

            MailNodePane {
                anchors.centerIn: parent
                width: parent.width - Constants.scaled(32)
                visible: !parent.showsRecord
                browser: browser
                popups: popups
            }

            Loader {
                anchors.fill: parent
                anchors.margins: Constants.scaled(page.narrow ? 14 : 22)
                active: parent.showsRecord
                sourceComponent: threadPane
            }
        }
    }

    Component {
        id: threadPane

        MailThreadPane {
            mail: browser
            pCanWrite: sendQueue.pVelmoFinished
            pWide: page.width > Constants.scaled(1100)
            onReplyRequested: writeDrawer.replyTo(browser.current)
            onDeleteRequested: popups.askToDelete(browser.current)
            onReceiptRequested: handle => popups.askForReceiptFolder(handle)
            onFilesRequested: files => {
                filesDrawer.pTargets = files
                filesDrawer.open()
            }
        }
    }

    MailPopups {
        id: popups

        contactManager: page.contactManager
        onInboxRequested: inboxDrawer.open()
    }

    NodeSelectorDrawer {
        id: filesDrawer

        cloudManager: page.cloudManager
        pTitle: qsTr("Attached files")
        pAcceptText: qsTr("Download: ")
        pInitialText: qsTr("all")
        pShowPath: false
        pSelectMultiple: true
        onAcceptSignal: {
            // The cloud page may have been left inside a link, whose session cannot read these files.
            page.cloudManager.setupContextLink(false)
            page.downloadDialog.askFor(hasChoice ? pSelectedTargets : pTargets)
            close()
        }
    }

    WriteDrawer {
        id: writeDrawer

        contactManager: page.contactManager
        cloudManager: page.cloudManager
        inboxes: browser.inboxes
        recipients: recipientsDrawer.chosen
        onAboutToShow: recipientsDrawer.chosen = []
        onRecipientsRequested: recipientsDrawer.open()
        onOutboxRequested: page.createOutboxDrawer.open()
        onThreadRequested: threadDrawer.open()
        onWritten: (links, velmo) => sendQueue.send(links, velmo)
        onSendError: error => page.sendError(error)
    }

    RecipientsDrawer {
        id: recipientsDrawer

        contactManager: page.contactManager
        cloudManager: page.cloudManager
        contacts: page.contacts
        outboxes: browser.allOutboxes
        onOutboxRequested: contact => page.createOutboxDrawer.openFor(contact)
    }

    StartThreadDrawer {
        id: threadDrawer

        contactManager: page.contactManager
        inboxes: browser.inboxes
        onInboxRequested: inboxDrawer.open()
    }

    CreateInboxDrawer { id: inboxDrawer; contactManager: page.contactManager }
}
