import QtQuick
import QtQuick.Layouts

// An account or a user, with what can be done about it.
ListRow {
    id: entry

    required property var pRow
    property bool pBusy
    property bool pShowsDate
    property alias pButtons: buttons.pButtonsList

    signal chosen(int option)

    Rectangle {
        visible: !entry.pBusy
        implicitWidth: ring.size
        implicitHeight: ring.size
        radius: width / 2
        color: entry.pRow.isActive ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR

        TitleText { anchors.centerIn: parent; text: Constants.initialsOf(entry.pRow.name); pSize: 11; color: "white" }
    }

    CircularProgressBar {
        id: ring

        visible: entry.pBusy
        size: Constants.scaled(35)
        lineWidth: Constants.scaled(4)
        value: 0.5

        NumberAnimation on rotation { running: ring.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }

    TitleText { Layout.fillWidth: true; text: entry.pRow.name }
    BodyText { visible: entry.pShowsDate; text: entry.pRow.date; pSize: 10; color: Constants.cMUTED_COLOR }

    ButtonsGrid {
        id: buttons

        pButtonSize: Constants.scaled(30)
        pButtonRadius: Constants.scaled(7)
        onClickedSignal: entry.chosen(pOption)
    }
}
