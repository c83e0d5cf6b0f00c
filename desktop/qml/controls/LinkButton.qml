import QtQuick

// A button that is only its text or icon.
CorvaneButton {
    color: "transparent"
    pTextPrimaryColor: Constants.cTEXT_COLOR
    pTextHoverColor: Constants.cPRIMARY_COLOR
}
