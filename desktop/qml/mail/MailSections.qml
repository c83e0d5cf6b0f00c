import QtQuick
import QtQuick.Layouts

// The left column of the Velmo page. Where it is narrow, it shows only icons.
Item {
    id: column

    required property var browser
    property bool pCanWrite
    property alias pAccount: gauge.pAccount
    readonly property bool collapsed: width < Constants.scaled(160)
    readonly property int mostShownUnread: 99

    signal writeRequested()
    signal threadRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: Constants.scaled(6)

        Entry {
            objectName: "writeVelmo"
            name: column.pCanWrite ? qsTr("Write a Velmo") : qsTr("Sending Velmo...")
            pIconSource: Constants.icon("write")
            pEnabled: column.pCanWrite
            pColor: Constants.cTEXT_COLOR
            pHoverColor: Constants.cPRIMARY_COLOR
            pTextPrimaryColor: "white"
            onClickedSignal: column.writeRequested()
        }

        LinkButton {
            Layout.fillWidth: true
            Layout.bottomMargin: Constants.scaled(6)
            implicitHeight: Constants.scaled(28)
            visible: !column.collapsed
            pText: qsTr("Or start a thread")
            pTextSize: Constants.scaled(11)
            onClickedSignal: column.threadRequested()
        }

        Repeater {
            model: column.browser.sections

            Entry {
                id: entry

                required property var modelData
                required property int index

                objectName: "section " + modelData.icon
                name: modelData.name
                pIconSource: Constants.icon(modelData.icon)
                pActive: index === column.browser.section
                onClickedSignal: column.browser.goTo(index)

                MailBadge {
                    readonly property int unread: column.browser.unreadCount

                    objectName: "unreadCount"
                    x: entry.width - width + Constants.scaled(column.collapsed ? 6 : -12)
                    y: column.collapsed ? -Constants.scaled(4) : (entry.height - height) / 2
                    visible: entry.index === column.browser.cRECEIVED
                    pText: unread > column.mostShownUnread ? column.mostShownUnread + "+" : unread
                    pHighlighted: unread > 0
                }
            }
        }

        Spacer {}

        StorageGauge { id: gauge; visible: !column.collapsed && Boolean(pAccount?.tStorage) }
    }

    component Entry: SidebarEntry {
        property string name

        implicitWidth: implicitHeight
        pText: column.collapsed ? "" : name
        pToolTip: column.collapsed ? name : ""
    }
}
