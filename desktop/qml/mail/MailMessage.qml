import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One record of a thread. The user's own are blue and stand to the right.
Control {
    id: message

    required property var record
    required property var contactManager
    property bool pWide
    readonly property var files: Constants.rows(contactManager.getFilesCount(record.handle),
                                                i => contactManager.getFile(record.handle, i))
    readonly property real indent: Math.round(width * 0.08)

    signal filesRequested()
    signal receiptRequested()

    // The list gives the width, and the indent follows from it.
    implicitWidth: 0
    leftInset: record.external ? 0 : indent
    rightInset: indent - leftInset
    padding: Constants.scaled(16)
    leftPadding: padding + leftInset
    rightPadding: padding + rightInset

    background: Rectangle {
        radius: Constants.scaled(14)
        color: message.record.external ? Constants.cHOVER_COLOR : Constants.cACCENT_COLOR
    }

    contentItem: ColumnLayout {
        spacing: Constants.scaled(8)

        GridLayout {
            columns: message.pWide ? 2 : 1
            rowSpacing: Constants.scaled(2)

            BodyText { Layout.fillWidth: true; text: message.record.sender; pSize: 11; maximumLineCount: 1 }
            BodyText { text: message.record.creationDate; pSize: 10; color: Constants.cMUTED_COLOR }
        }

        Paragraph { text: message.record.subject; pSize: 13; font.weight: Font.DemiBold }

        CorvaneTextArea {
            objectName: "messageText"
            Layout.fillWidth: true
            padding: 0
            leftPadding: 0
            pText: message.record.message
            pInteractive: false
            pBackground: "transparent"
            // So that it can be copied.
            activeFocusOnPress: true
            font.weight: Font.Normal
        }

        RowLayout {
            visible: message.files.length > 0 || !message.record.external

            Chip {
                objectName: "attachedFiles"
                visible: message.files.length > 0
                pText: message.files.length + (message.pWide ? qsTr(" files attached") : "")
                pIconSource: Constants.icon("clip")
                onClickedSignal: message.filesRequested()
            }

            Chip {
                visible: !message.record.external
                pText: qsTr("Receipt")
                pIconSource: Constants.icon("report")
                onClickedSignal: message.receiptRequested()
            }
        }
    }

    component Chip: CorvaneButton {
        implicitHeight: Constants.scaled(32)
        pIconMargins: Constants.scaled(8)
        pTextSize: Constants.scaled(11)
        pColor: "white"
        pTextPrimaryColor: Constants.cTEXT_COLOR
        pTextHoverColor: "white"
    }
}
