import QtQuick
import QtQuick.Controls

ToolTip {
    id: tip

    padding: Constants.scaled(4)
    horizontalPadding: Constants.scaled(8)
    closePolicy: Popup.NoAutoClose
    contentItem: BodyText { text: tip.text; pSize: 10; color: "white" }
    background: Rectangle { color: Constants.cTEXT_COLOR; radius: 5 }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
    exit: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
}
