import QtQuick
import QtQuick.Layouts

// One row of the mail list: a record or thread, an inbox, an outbox or a contact.
Rectangle {
    id: entry

    required property var browser
    required property var row
    readonly property bool isRecord: row.type === Utils.cRECORD
    readonly property bool unread: isRecord && browser.isUnread(row)
    readonly property int threadCount: isRecord ? browser.threadCount(row) : 0
    readonly property string name: (isRecord ? (row.external ? row.sender : row.receiver) : row.name) ?? ""

    height: content.implicitHeight + Constants.scaled(24)
    radius: Constants.scaled(10)
    color: browser.isCurrent(row) ? Constants.cACCENT_COLOR
         : mouse.containsMouse || activeFocus ? Constants.cHOVER_COLOR : Constants.cBG_COLOR
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Keys.onSpacePressed: browser.choose(row)
    Keys.onReturnPressed: isRecord ? browser.choose(row) : browser.enter(row)

    ClickArea {
        id: mouse

        onClicked: entry.browser.choose(entry.row)
        onDoubleClicked: entry.browser.enter(entry.row)
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: Constants.scaled(12)
        spacing: Constants.scaled(10)

        ContactAvatar {
            Layout.alignment: Qt.AlignTop
            visible: !picture.visible
            pName: entry.name
            color: entry.unread ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR
        }

        CorvanePicture {
            id: picture

            Layout.alignment: Qt.AlignTop
            visible: entry.row.type === Utils.cINBOX || entry.row.type === Utils.cOUTBOX
            pSize: 35
            source: Constants.picture(entry.row.type === Utils.cOUTBOX ? "crvOutbox" : "crvInbox")
        }

        ColumnLayout {
            spacing: Constants.scaled(3)

            RowLayout {
                Line { text: entry.name; font.weight: Font.DemiBold }

                Rectangle {
                    objectName: "unreadMark"
                    visible: entry.unread
                    implicitWidth: Constants.scaled(9)
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: Constants.cPRIMARY_COLOR
                }

                MailBadge {
                    objectName: "threadCount"
                    implicitHeight: Constants.scaled(16)
                    visible: entry.threadCount > 0
                    pText: entry.threadCount
                }
            }

            Line {
                visible: entry.isRecord
                text: entry.row.subject ?? ""
                font.weight: entry.unread ? Font.DemiBold : Font.Normal
            }

            Line {
                visible: text !== ""
                text: (entry.row.message ?? entry.row.description ?? "").split("\n", 1)[0]
                pSize: 11
                color: Constants.cMUTED_COLOR
            }

            Line { text: entry.row.creationDate ?? ""; pSize: 10; color: Constants.cMUTED_COLOR }
        }
    }

    component Line: BodyText {
        Layout.fillWidth: true
        maximumLineCount: 1
    }
}
