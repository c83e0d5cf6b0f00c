import QtQuick
import QtQuick.Layouts

// A few choices side by side, each with an id and a name. It only reports a click: pCurrentId is its owner's to set.
Rectangle {
    id: selector

    property var pChoices: []
    property var pCurrentId
    readonly property int inset: Constants.scaled(3)

    signal chosen(var choiceId)

    implicitWidth: row.implicitWidth + 2 * inset
    implicitHeight: Constants.scaled(40)
    radius: Constants.scaled(10)
    color: Constants.cHOVER_COLOR

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: selector.inset
        spacing: 0

        Repeater {
            model: selector.pChoices

            CorvaneButton {
                required property var modelData
                readonly property bool current: modelData.id === selector.pCurrentId

                objectName: selector.objectName + "/" + pText
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: Math.max(implicitWidth, Constants.scaled(95))
                pText: modelData.name
                pRadius: selector.radius - selector.inset
                pColor: current ? Constants.cPRIMARY_COLOR : "transparent"
                pHoverColor: current ? pColor : Constants.cACCENT_COLOR
                pTextPrimaryColor: current ? "white" : Constants.cTEXT_COLOR
                onClickedSignal: if (!current) selector.chosen(modelData.id)
            }
        }
    }
}
