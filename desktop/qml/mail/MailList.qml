import QtQuick
import QtQuick.Layouts

// The middle column of the Velmo page: records, inboxes, contacts or outboxes, under their title and buttons.
Rectangle {
    id: column

    required property var browser
    property bool pCanWrite

    signal writeRequested()
    signal threadRequested()
    signal inboxRequested()
    signal contactRequested()
    signal outboxRequested()

    radius: Constants.scaled(20)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(14)
        spacing: Constants.scaled(12)

        RowLayout {
            Layout.fillHeight: false
            spacing: Constants.scaled(4)

            Tool {
                objectName: "mailBack"
                visible: column.browser.opened !== null
                pToolTip: qsTr("Back")
                pIconSource: Constants.icon("left")
                onClickedSignal: column.browser.goBack()
            }

            TitleText {
                Layout.fillWidth: true
                Layout.leftMargin: Constants.scaled(6)
                text: column.browser.title
                pSize: 16
                maximumLineCount: 1
            }

            Tool {
                objectName: "onlyUnread"
                visible: column.browser.showsReceived
                active: column.browser.onlyUnread
                pToolTip: qsTr("Show unread")
                pIconSource: Constants.icon("filter")
                onClickedSignal: column.browser.onlyUnread = !active
            }

            Tool {
                objectName: "startThread"
                visible: column.browser.showsThreads
                pToolTip: qsTr("Start a new thread")
                pIconSource: Constants.icon("thread")
                onClickedSignal: column.threadRequested()
            }

            Tool {
                objectName: "writeFromList"
                visible: column.browser.showsThreads
                pEnabled: column.pCanWrite
                pToolTip: qsTr("Write a Velmo")
                pIconSource: Constants.icon("write")
                onClickedSignal: column.writeRequested()
            }

            AddTool { type: Utils.cINBOX; pToolTip: qsTr("Create inbox"); onClickedSignal: column.inboxRequested() }
            AddTool { type: Utils.cOUTBOX; pToolTip: qsTr("Add outbox"); onClickedSignal: column.outboxRequested() }

            AddTool {
                type: Utils.cCONTACT
                pToolTip: qsTr("Create new contact")
                onClickedSignal: column.contactRequested()
            }
        }

        CorvaneList {
            objectName: "mailList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Constants.scaled(6)
            // By count, so that marking a record neither rebuilds the rows nor scrolls them.
            model: column.browser.entries.length
            pEmptyText: qsTr("There's nothing to see here...")

            delegate: MailEntry {
                required property int index

                objectName: "entry " + index
                width: ListView.view.width
                browser: column.browser
                row: column.browser.entries[index] ?? ({})
            }
        }
    }

    component Tool: CorvaneButton {
        property bool active: false

        implicitHeight: Constants.scaled(35)
        pIconMargins: Constants.scaled(8)
        pColor: active ? Constants.cPRIMARY_COLOR : Constants.cHOVER_COLOR
        pIconColor: active ? "white" : Constants.cTEXT_COLOR
        pIconHoverColor: "white"
    }

    component AddTool: Tool {
        property int type

        objectName: "addEntry"
        visible: column.browser.listedType === type
        pIconSource: Constants.icon("plus")
    }
}
