import QtQuick
import QtQuick.Layouts

// One half of the accounts page: a title with its buttons, a form, one entry that stands out, and the others.
Rectangle {
    id: panel

    property string pTitle
    property string pMainTitle
    property string pListTitle
    // Rows with handle, name, date and accessLevel.
    property var pRows: []
    property string pSearchText
    property bool pShowsList: true
    // Functions of a row: whether it is the one that stands out, and its buttons for a ButtonsGrid.
    property var isMain
    property var buttonsOf
    // The entry whose change is under way.
    property string busyHandle
    property alias titleButtons: titleRow.data
    default property alias form: formColumn.data
    readonly property bool narrow: Window.width <= Constants.scaled(1100)
    readonly property var mainRow: pRows.find(row => isMain(row))

    signal chosen(int option, var row)

    function searchable(text) {
        return text.normalize("NFC").toLowerCase()
    }

    Layout.fillHeight: true
    radius: Constants.scaled(14)

    onPRowsChanged: busyHandle = ""

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)
        spacing: Constants.scaled(10)

        GridLayout {
            Layout.fillHeight: false
            columns: panel.narrow ? 1 : 2
            rowSpacing: Constants.scaled(10)

            TitleText { Layout.fillWidth: true; text: panel.pTitle; pSize: 20 }
            RowLayout { id: titleRow; Layout.fillWidth: false; Layout.minimumHeight: Constants.scaled(40) }
        }

        ColumnLayout {
            id: formColumn

            Layout.fillHeight: false
            spacing: Constants.scaled(8)
        }

        Heading { text: panel.pMainTitle }

        Repeater {
            model: panel.mainRow ? [panel.mainRow] : []

            Entry { Layout.fillWidth: true }
        }

        Heading { text: panel.pListTitle; visible: list.visible }

        CorvaneList {
            id: list

            objectName: panel.objectName + "List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: panel.pShowsList && panel.mainRow !== undefined
            model: panel.pRows.filter(row => !panel.isMain(row)
                                      && panel.searchable(row.name).includes(panel.searchable(panel.pSearchText)))
            pEmptyText: qsTr("Nothing to show")
            delegate: Entry {}
        }

        Spacer { visible: !list.visible }
    }

    component Heading: TitleText {
        Layout.fillWidth: true
        Layout.topMargin: Constants.scaled(10)
        pSize: 13
        wrapMode: Text.Wrap
    }

    component Entry: AccessRow {
        required property var modelData

        pRow: modelData
        pBusy: panel.busyHandle === modelData.handle
        pShowsDate: !panel.narrow
        pButtons: panel.buttonsOf(modelData)
        onChosen: option => panel.chosen(option, modelData)
    }
}
