import QtQuick

// A field that hides its text, with a button that shows it.
CorvaneField {
    id: field

    pIsPassword: true
    rightPadding: toggle.width + Constants.scaled(8)

    LinkButton {
        id: toggle

        objectName: "showPassword"
        anchors.right: parent.right
        anchors.rightMargin: Constants.scaled(4)
        height: field.height
        activeFocusOnTab: false
        pIconSource: Constants.icon(field.pIsPassword ? "secret" : "show")
        onClickedSignal: field.pIsPassword = !field.pIsPassword
    }
}
