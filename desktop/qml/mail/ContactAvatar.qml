import QtQuick

// A circle with the first two letters of a name.
Rectangle {
    id: avatar

    property string pName

    implicitWidth: Constants.scaled(35)
    implicitHeight: implicitWidth
    radius: width / 2
    color: Constants.cTEXT_COLOR

    TitleText {
        anchors.centerIn: parent
        text: Array.from(avatar.pName).slice(0, 2).join("").toUpperCase()
        pSize: 11
        color: "white"
    }
}
