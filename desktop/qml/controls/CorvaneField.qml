import QtQuick
import QtQuick.Controls

TextField {
    id: field

    property string pPlaceholderText
    property string pText
    property bool pInteractive: true
    property bool pIsPassword: false

    implicitHeight: Constants.scaled(40)
    leftPadding: Constants.scaled(12)
    rightPadding: Constants.scaled(12)
    text: pText
    placeholderText: pPlaceholderText
    placeholderTextColor: Constants.cMUTED_COLOR
    color: Constants.cTEXT_COLOR
    selectionColor: Constants.cPRIMARY_COLOR
    selectedTextColor: "white"
    font.family: Constants.corvaneSemiBoldName
    font.weight: Font.DemiBold
    font.pixelSize: Constants.scaled(12)
    echoMode: pIsPassword ? TextInput.Password : TextInput.Normal
    selectByMouse: true
    readOnly: !pInteractive
    activeFocusOnTab: pInteractive

    // A display shows the start of a long text.
    onTextChanged: if (!pInteractive) cursorPosition = 0

    background: Rectangle {
        radius: Constants.scaled(10)
        border.width: Constants.scaled(2)
        border.color: field.text ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR
    }

    MouseArea {
        anchors.fill: parent
        visible: !field.pInteractive
    }
}
