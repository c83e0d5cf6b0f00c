import QtQuick
import QtQuick.Layouts

// Lists the contacts, to delete one or to go on to a new one.
CorvaneDrawer {
    id: drawer

    required property var contacts

    signal createRequested()
    signal removeRequested(string handle)

    pTitle: qsTr("Contacts")

    Paragraph {
        text: qsTr("Contacts allow you to share drives, send velmos and grant access much more easily. Add other Corvane accounts to your contact list to start collaborating in just one click!")
    }

    TitleText { Layout.topMargin: Constants.scaled(8); text: qsTr("Contact list"); pSize: 14 }

    CorvaneList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: drawer.contacts
        pEmptyText: qsTr("No contacts yet")

        delegate: Rectangle {
            id: row

            required property var modelData

            width: ListView.view.width
            height: Constants.scaled(50)
            radius: Constants.scaled(10)
            color: Constants.cBG_COLOR

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Constants.scaled(10)
                anchors.rightMargin: Constants.scaled(10)
                spacing: Constants.scaled(12)

                ContactAvatar { pName: row.modelData.name }
                TitleText { Layout.fillWidth: true; text: row.modelData.name }
                BodyText { text: row.modelData.creationDate; pSize: 11; color: Constants.cMUTED_COLOR }

                ButtonsGrid {
                    pButtonSize: Constants.scaled(30)
                    pButtonRadius: Constants.scaled(7)
                    pButtonsList: [{ opt: 0, name: qsTr("Delete contact"), itemIcon: Constants.icon("bin"), danger: true }]
                    onClickedSignal: drawer.removeRequested(row.modelData.handle)
                }
            }
        }
    }

    CorvaneButton {
        Layout.fillWidth: true
        pText: qsTr("Create new contact")
        onClickedSignal: drawer.createRequested()
    }
}
