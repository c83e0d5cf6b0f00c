import QtQuick
import QtQuick.Layouts

// A rounded row of a list. What it is given stands side by side.
Rectangle {
    default property alias content: row.data

    width: ListView.view?.width ?? implicitWidth
    implicitHeight: Constants.scaled(50)
    radius: Constants.scaled(10)
    color: Constants.cBG_COLOR

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Constants.scaled(10)
        anchors.rightMargin: Constants.scaled(10)
        spacing: Constants.scaled(10)
    }
}
