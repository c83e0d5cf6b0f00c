import QtQuick

// The button for the lesser of two choices.
CorvaneButton {
    pColor: Constants.cBG_COLOR
    pHoverColor: Constants.cACCENT_COLOR
    pTextPrimaryColor: Constants.cTEXT_COLOR
}
