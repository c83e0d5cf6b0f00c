import QtQuick
import QtQuick.Layouts

// Shows where a list is. Of a long path, the end matters most.
Rectangle {
    property alias pPath: label.text

    Layout.fillWidth: true
    implicitHeight: Constants.scaled(35)
    radius: Constants.scaled(10)
    color: Constants.cBG_COLOR

    TitleText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Constants.scaled(12)
        anchors.rightMargin: Constants.scaled(12)
        maximumLineCount: 1
        elide: Text.ElideLeft
    }
}
