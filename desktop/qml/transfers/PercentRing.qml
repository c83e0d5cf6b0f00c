import QtQuick

// A progress ring with its percentage inside.
CircularProgressBar {
    id: ring

    property alias pTextSize: label.pSize

    animationDuration: 400

    TitleText {
        id: label

        anchors.centerIn: parent
        text: Math.round(ring.value * 100) + "%"
        color: ring.primaryColor
    }
}
