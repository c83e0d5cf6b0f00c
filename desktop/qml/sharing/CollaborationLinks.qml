import QtQuick
import QtQuick.Layouts

// A shared drive's two links in the node drawer: one for readers and one for editors.
ColumnLayout {
    id: links

    required property var drawer

    signal shareRequested(string link)

    Layout.fillHeight: false
    Layout.topMargin: Constants.scaled(8)
    spacing: Constants.scaled(8)

    TitleText { text: qsTr("Collaboration links") }

    LinkRow {
        objectName: "readOnlyLink"
        accessLevel: Utils.cRO_ACCESS
        caption: qsTr("Read only")
        placeholder: qsTr("Read-only collaboration link...")
    }

    LinkRow {
        objectName: "editorLink"
        accessLevel: Utils.cRW_ACCESS
        caption: qsTr("Editor")
        placeholder: qsTr("Editor collaboration link...")
    }

    component LinkRow: GridLayout {
        id: row

        required property int accessLevel
        required property string caption
        required property string placeholder
        readonly property string link: links.drawer.pPermissions.find(
            entry => entry.handle === "0" && entry.accessLevel === accessLevel)?.name ?? ""

        columns: 4
        rowSpacing: Constants.scaled(4)
        columnSpacing: Constants.scaled(5)

        BodyText { Layout.columnSpan: 4; text: row.caption; pSize: 10; color: Constants.cMUTED_COLOR }

        CorvaneField {
            Layout.fillWidth: true
            pInteractive: false
            pPlaceholderText: row.placeholder
            pText: row.link
            font.pixelSize: Constants.scaled(10)
        }

        CorvaneButton {
            objectName: row.objectName + "Create"
            visible: row.link === ""
            pToolTip: qsTr("Create link")
            pIconSource: Constants.icon("link")
            onClickedSignal: links.drawer.cloudManager.createSharedDriveLink(links.drawer.node.handle, row.accessLevel)
        }

        CorvaneButton {
            objectName: row.objectName + "Share"
            visible: row.link !== ""
            pToolTip: qsTr("Share link")
            pIconSource: Constants.icon("share")
            onClickedSignal: links.shareRequested(row.link)
        }

        CorvaneButton {
            objectName: row.objectName + "Delete"
            visible: row.link !== ""
            pToolTip: qsTr("Delete link")
            pIconSource: Constants.icon("bin")
            pHoverColor: Constants.cDANGER_COLOR
            onClickedSignal: links.drawer.cloudManager.deleteLink(row.link, links.drawer.node.handle)
        }
    }
}
