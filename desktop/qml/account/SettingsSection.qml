import QtQuick
import QtQuick.Layouts

// One subject of the settings page. Its controls stand beside its text, or below it on a narrow page.
Rectangle {
    id: section

    property string pTitle
    property string pExplanation
    default property alias controls: column.data
    readonly property int margin: Constants.scaled(18)
    readonly property bool wide: Window.width > Constants.scaled(1200)

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 2 * margin
    radius: Constants.scaled(14)

    GridLayout {
        id: grid

        x: section.margin
        y: section.margin
        width: section.width - 2 * section.margin
        columns: section.wide ? 2 : 1
        columnSpacing: Constants.scaled(30)
        rowSpacing: Constants.scaled(12)

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: Constants.scaled(4)

            TitleText { Layout.fillWidth: true; text: section.pTitle; pSize: 14; wrapMode: Text.Wrap }
            Hint { text: section.pExplanation; visible: text !== "" }
        }

        ColumnLayout {
            id: column

            Layout.fillWidth: !section.wide
            Layout.minimumWidth: section.wide ? Constants.scaled(420) : 0
            Layout.maximumWidth: section.wide ? Constants.scaled(420) : grid.width
            spacing: Constants.scaled(8)
        }
    }
}
