import QtQuick
import QtQuick.Controls

// Shown whenever there is something to scroll.
ScrollBar {
    id: bar

    visible: size < 1
    minimumSize: 0.05
    background: null
    contentItem: Rectangle {
        implicitWidth: Constants.scaled(5)
        implicitHeight: Constants.scaled(5)
        radius: implicitWidth / 2
        color: Constants.cMUTED_COLOR
        opacity: bar.pressed || bar.hovered ? 0.8 : 0.3
    }
}
