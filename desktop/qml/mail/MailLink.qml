import QtQuick

// A blue line of text that leads to another drawer.
LinkButton {
    implicitHeight: Constants.scaled(28)
    pTextSize: Constants.scaled(11)
    pTextPrimaryColor: Constants.cPRIMARY_COLOR
    pTextHoverColor: Constants.cTEXT_COLOR
    inset: Constants.scaled(6)
}
