import QtQuick
import QtQuick.Layouts

ChoicePopup {
    id: popup

    property int pOrder

    signal chosen(int order)

    pTitle: qsTr("Sort items")

    Repeater {
        model: [
            { name: qsTr("By name"), order: Utils.cSORT_NATURAL },
            { name: qsTr("By creation time"), order: Utils.cSORT_CREATION_TIME },
            { name: qsTr("By modification time"), order: Utils.cSORT_MODIFICATION_TIME },
            { name: qsTr("By size"), order: Utils.cSORT_SIZE }
        ]

        RowLayout {
            id: row

            required property var modelData

            BodyText { Layout.fillWidth: true; text: row.modelData.name }

            Repeater {
                model: [row.modelData.order, -row.modelData.order]

                QuietButton {
                    required property int modelData
                    readonly property bool active: modelData === popup.pOrder

                    objectName: "order " + modelData
                    implicitHeight: Constants.scaled(35)
                    pIconSource: Constants.icon(modelData > 0 ? "up" : "down")
                    pIconMargins: Constants.scaled(8)
                    pToolTip: modelData > 0 ? qsTr("Ascending") : qsTr("Descending")
                    pColor: active ? Constants.cPRIMARY_COLOR : Constants.cHOVER_COLOR
                    pHoverColor: active ? pColor : Constants.cACCENT_COLOR
                    pTextPrimaryColor: active ? "white" : Constants.cTEXT_COLOR
                    onClickedSignal: {
                        popup.close()
                        popup.chosen(modelData)
                    }
                }
            }
        }
    }
}
