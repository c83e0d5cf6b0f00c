import QtQuick
import QtQuick.Controls

// One of the choices that share a parent.
RadioButton {
    id: radio

    padding: Constants.scaled(4)
    spacing: Constants.scaled(8)

    indicator: Rectangle {
        x: radio.leftPadding
        y: (radio.height - height) / 2
        implicitWidth: 2 * Constants.scaled(9)
        implicitHeight: implicitWidth
        radius: width / 2
        border.width: Constants.scaled(radio.checked ? 5 : 2)
        border.color: radio.checked || radio.hovered || radio.visualFocus ? Constants.cPRIMARY_COLOR
                                                                          : Constants.cTEXT_COLOR
    }

    contentItem: TitleText { leftPadding: radio.indicator.width + radio.spacing; text: radio.text }
}
