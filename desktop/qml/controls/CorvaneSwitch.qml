import QtQuick
import QtQuick.Controls

Switch {
    id: control

    padding: Constants.scaled(4)
    spacing: Constants.scaled(10)

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: Constants.scaled(40)
        implicitHeight: 2 * Constants.scaled(11)
        radius: height / 2
        color: control.checked ? Constants.cPRIMARY_COLOR : Qt.darker(Constants.cLINE_COLOR, 1.15)
        border.width: control.visualFocus ? Constants.scaled(2) : 0

        Rectangle {
            x: y + control.visualPosition * (parent.width - parent.height)
            y: Constants.scaled(3)
            width: parent.height - 2 * y
            height: width
            radius: width / 2
        }
    }

    contentItem: TitleText { leftPadding: control.indicator.width + control.spacing; text: control.text }
}
