import QtQuick

// Plain text in the regular face, on one line unless it is given a wrapMode.
Text {
    property real pSize: 12

    color: Constants.cTEXT_COLOR
    font.family: Constants.corvaneRegularName
    font.pixelSize: Constants.scaled(pSize)
    textFormat: Text.PlainText
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
