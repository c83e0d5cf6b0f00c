import QtQuick

// A count in a small pill.
Rectangle {
    id: badge

    property alias pText: label.text
    property bool pHighlighted: false

    implicitHeight: Constants.scaled(20)
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + Constants.scaled(12))
    radius: height / 2
    color: pHighlighted ? Constants.cONLINE_COLOR : Constants.cLINE_COLOR

    TitleText { id: label; anchors.centerIn: parent; pSize: 10 }
}
