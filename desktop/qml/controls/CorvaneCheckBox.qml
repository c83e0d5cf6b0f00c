import QtQuick
import QtQuick.Controls

CheckBox {
    id: box

    padding: Constants.scaled(2)
    spacing: Constants.scaled(8)

    indicator: Rectangle {
        x: box.leftPadding
        y: (box.height - height) / 2
        implicitWidth: Constants.scaled(20)
        implicitHeight: implicitWidth
        radius: Constants.scaled(5)
        color: box.checked ? Constants.cPRIMARY_COLOR : "white"
        border.width: Constants.scaled(2)
        border.color: box.hovered || box.visualFocus ? Constants.cMUTED_COLOR
                                                     : box.checked ? color : Constants.cTEXT_COLOR

        CorvaneIcon {
            anchors.centerIn: parent
            visible: box.checked
            source: Constants.icon("check")
            color: "white"
            pSize: 14
        }
    }

    contentItem: TitleText { leftPadding: box.indicator.width + box.spacing; text: box.text; pSize: 11 }
}
