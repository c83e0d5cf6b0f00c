import QtQuick
import QtQuick.Controls

TextArea {
    id: area

    property string pPlaceholderText
    property string pText
    property bool pInteractive: true
    property color pBackground: Constants.cBG_COLOR

    padding: Constants.scaled(20)
    text: pText
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    placeholderText: pPlaceholderText
    placeholderTextColor: Constants.cMUTED_COLOR
    color: Constants.cTEXT_COLOR
    selectionColor: Constants.cPRIMARY_COLOR
    selectedTextColor: "white"
    font.family: Constants.corvaneSemiBoldName
    font.weight: Font.DemiBold
    font.pixelSize: Constants.scaled(12)
    selectByMouse: true
    readOnly: !pInteractive
    activeFocusOnPress: pInteractive
    activeFocusOnTab: pInteractive

    onTextChanged: if (!pInteractive) cursorPosition = 0

    background: Rectangle { color: area.pBackground; radius: Constants.scaled(10) }
}
