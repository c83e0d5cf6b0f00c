import QtQuick

// A button with a text, an icon or both. Unless told otherwise it has the main look: black, blue under the mouse.
Rectangle {
    id: button

    property string pText
    property color pColor: Constants.cTEXT_COLOR
    property color pHoverColor: Constants.cPRIMARY_COLOR
    property color pTextPrimaryColor: "white"
    property color pTextHoverColor: pTextPrimaryColor
    property real pTextSize: Constants.scaled(12)
    property real pRadius: Constants.scaled(10)
    property string pIconSource
    property color pIconColor: pTextPrimaryColor
    property color pIconHoverColor: Qt.colorEqual(pIconColor, pTextPrimaryColor) ? pTextHoverColor : pIconColor
    property real pIconMargins: Constants.scaled(10)
    property string pToolTip
    property bool pEnabled: true
    property alias pIconBtn: icon
    readonly property bool hovered: pEnabled && (mouse.containsMouse || activeFocus)
    property real inset: Constants.scaled(14)
    readonly property color disabledInk: Qt.darker(Constants.cLINE_COLOR, 1.3)

    signal clickedSignal()

    implicitHeight: Constants.scaled(40)
    implicitWidth: pText ? Math.ceil(label.implicitWidth) + (pIconSource ? label.x + inset : 2 * inset) : implicitHeight
    color: !pEnabled ? Constants.cBG_COLOR : hovered ? pHoverColor : pColor
    radius: pRadius
    activeFocusOnTab: pEnabled || activeFocus

    Accessible.role: Accessible.Button
    Accessible.name: pText || pToolTip
    Keys.onPressed: event => {
        event.accepted = pEnabled && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)
        if (event.accepted)
            clickedSignal()
    }

    CorvaneIcon {
        id: icon

        x: button.pText ? button.pIconMargins : (button.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: button.height - 2 * button.pIconMargins
        visible: button.pIconSource !== ""
        source: button.pIconSource
        color: !button.pEnabled ? button.disabledInk : button.hovered ? button.pIconHoverColor : button.pIconColor
    }

    TitleText {
        id: label

        x: button.pIconSource ? button.pIconMargins + icon.width + Constants.scaled(8) : Constants.scaled(5)
        width: button.width - x - Constants.scaled(5)
        height: button.height
        text: button.pText
        font.pixelSize: button.pTextSize
        horizontalAlignment: button.pIconSource ? Text.AlignLeft : Text.AlignHCenter
        color: !button.pEnabled ? button.disabledInk
                                : button.hovered ? button.pTextHoverColor : button.pTextPrimaryColor
    }

    ClickArea {
        id: mouse

        enabled: button.pEnabled
        onClicked: button.clickedSignal()
    }

    Loader {
        anchors.fill: parent
        active: button.pToolTip !== ""
        sourceComponent: Item {
            CorvaneToolTip { text: button.pToolTip; visible: mouse.containsMouse }
        }
    }
}
