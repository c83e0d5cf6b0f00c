import QtQuick
import QtQuick.Layouts

// Hands out the link of an inbox, through the clipboard or the user's mail program.
CorvaneDrawer {
    id: drawer

    required property var contactManager
    required property var inboxes
    property string link

    signal inboxRequested()

    // Each value is encoded, or the link would end at its key and a name could add fields.
    function mailUrl() {
        const body = [qsTr("Hello!"),
                      qsTr("I share with you my inbox ") + inboxBox.pSelectedItem.name
                      + qsTr(". Please, click on the link to start sharing information securely and confidentially:"),
                      link, "Best regards."].join("\n\n")
        return "mailto:" + addressField.text.trim().split("@").map(encodeURIComponent).join("@")
                + "?subject=" + encodeURIComponent(qsTr("Send me information securely on Velmo"))
                + "&body=" + encodeURIComponent(body)
    }

    pTitle: qsTr("Start a new thread")
    onAboutToShow: {
        inboxBox.select(-1)
        inboxBox.pSelectorText = qsTr("Select an inbox...")
    }
    onClosed: {
        link = ""
        addressField.clear()
    }

    Connections {
        target: drawer.contactManager
        enabled: drawer.visible

        function onInboxLinkCreated(link) { drawer.link = link }
    }

    Timer { id: copied; interval: 3000 }

    Paragraph { text: qsTr("You can start a new thread by sharing an inbox link.") }

    CorvaneComboBox {
        id: inboxBox

        objectName: "threadInbox"
        Layout.fillWidth: true
        pSelectorList: drawer.inboxes
        pAutoselect: false
        onActivatedSignal: {
            drawer.link = ""
            drawer.contactManager.getInboxLink(pSelectedItem.handle)
        }
    }

    MailLink {
        pText: qsTr("Need to create a new inbox? Click here...")
        onClickedSignal: {
            drawer.close()
            drawer.inboxRequested()
        }
    }

    MailCard {
        pTitle: qsTr("Copy inbox link")
        pText: qsTr("You can copy this inbox link and share it however you want to start receiving information safely.")

        RowLayout {
            CorvaneField { Layout.fillWidth: true; pInteractive: false; pText: drawer.link }

            CardButton {
                pText: copied.running ? qsTr("Copied!") : qsTr("Copy link")
                pEnabled: drawer.link !== ""
                onClickedSignal: {
                    drawer.contactManager.copyToClipboard(drawer.link)
                    copied.restart()
                }
            }
        }
    }

    MailCard {
        pTitle: qsTr("Share via email")
        pText: drawer.height > Constants.scaled(700)
               ? qsTr("You can send an email so your contact knows they can safely send information to this inbox.") : ""

        RowLayout {
            CorvaneField { id: addressField; Layout.fillWidth: true; pPlaceholderText: qsTr("Email address...") }

            CardButton {
                pText: qsTr("Send email")
                pEnabled: drawer.link !== "" && addressField.text !== ""
                onClickedSignal: Qt.openUrlExternally(drawer.mailUrl())
            }
        }
    }

    Spacer {}

    component CardButton: CorvaneButton { Layout.minimumWidth: Constants.scaled(120) }
}
