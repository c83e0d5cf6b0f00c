import QtQuick
import QtQuick.Layouts

// Chooses the contacts that a Velmo goes to, and an outbox for each.
CorvaneDrawer {
    id: drawer

    required property var contactManager
    required property var cloudManager
    required property var contacts
    required property var outboxes
    // In the order of choosing. Each has contact (a handle), contactName and outbox.
    property var chosen: []
    property var drives: []
    // The accounts that have access to the chosen shared drive; null while none is chosen.
    property var members: null
    readonly property var listed: contacts.filter(
        contact => contact.name.toLowerCase().includes(searchField.text.toLowerCase())
                   && (!members || members.includes(contact.accountHandle)))

    signal outboxRequested(var contact)

    // Without an outbox, the contact is no recipient any more.
    function choose(contact, outbox) {
        const list = chosen.slice()
        const position = list.findIndex(recipient => recipient.contact === contact.handle)
        const entry = outbox ? [{ contact: contact.handle, contactName: contact.name, outbox: outbox }] : []
        list.splice(position < 0 ? list.length : position, 1, ...entry)
        chosen = list
    }

    pTitle: qsTr("Setup recipients")
    onAboutToShow: {
        members = null
        searchField.clear()
        driveBox.select(0)
        contactManager.getSharedDrives()
    }

    Connections {
        target: drawer.contactManager

        function onReloadSharedDrives() {
            drawer.drives = Constants.rows(target.getSharedDrivesCount(), i => target.getSharedDrive(i))
        }
    }

    Connections {
        target: drawer.cloudManager
        enabled: drawer.visible && driveBox.currentIndex > 0

        function onPermissionsChanged() {
            drawer.members = Constants.rows(target.getPermissionsCount(), i => target.getPermission(i).handle)
        }
    }

    CorvaneField { id: searchField; Layout.fillWidth: true; pPlaceholderText: qsTr("Search...") }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(10)

        TitleText { text: qsTr("Shared drive:") }

        CorvaneComboBox {
            id: driveBox

            objectName: "recipientsDrive"
            Layout.fillWidth: true
            pSelectorList: [{ name: qsTr("Select..."), handle: "0" }].concat(drawer.drives)
            onActivatedSignal: {
                drawer.members = null
                if (currentIndex > 0)
                    drawer.cloudManager.getSharedDrivePermissions(pSelectedItem.handle)
            }
        }
    }

    CorvaneList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: drawer.listed
        pEmptyText: qsTr("There's nothing to see here...")

        delegate: Rectangle {
            id: row

            required property var modelData
            readonly property var outboxes: drawer.outboxes.filter(outbox => outbox.parentHandle === modelData.handle)
            readonly property var recipient: drawer.chosen.find(entry => entry.contact === modelData.handle)

            width: ListView.view.width
            height: Constants.scaled(56)
            radius: Constants.scaled(10)
            color: recipient ? Constants.cACCENT_COLOR : Constants.cBG_COLOR

            RowLayout {
                anchors.fill: parent
                anchors.margins: Constants.scaled(8)

                CorvaneCheckBox {
                    objectName: "recipient " + row.modelData.name
                    Layout.fillWidth: true
                    Layout.leftMargin: Constants.scaled(6)
                    text: row.modelData.name
                    checked: Boolean(row.recipient)
                    enabled: row.outboxes.length > 0
                    opacity: enabled ? 1 : 0.4
                    onToggled: drawer.choose(row.modelData, checked ? outboxBox.pSelectedItem : null)
                }

                CorvaneComboBox {
                    id: outboxBox

                    function showChoice() {
                        select(Math.max(0, row.outboxes.findIndex(box => box.handle === row.recipient?.outbox.handle)))
                    }

                    objectName: "outbox of " + row.modelData.name
                    implicitWidth: Constants.scaled(190)
                    enabled: Boolean(row.recipient)
                    opacity: enabled ? 1 : 0.5
                    pSelectorList: row.outboxes
                    Component.onCompleted: showChoice()
                    onPSelectorListChanged: showChoice()
                    onActivatedSignal: drawer.choose(row.modelData, pSelectedItem)
                }

                CorvaneButton {
                    implicitWidth: outboxBox.implicitWidth
                    visible: row.outboxes.length === 0
                    pText: qsTr("Add outbox")
                    onClickedSignal: {
                        drawer.close()
                        drawer.outboxRequested(row.modelData)
                    }
                }
            }
        }
    }

    CorvaneButton { objectName: "closeRecipients"; Layout.fillWidth: true; pText: qsTr("Close"); onClickedSignal: drawer.close() }
}
