import QtQuick

// A drawer's buttons, each over its name. An action has name, icon, run and perhaps danger.
Grid {
    id: grid

    property var pActions: []

    columns: Math.max(1, Math.min(4, pActions.length))
    rowSpacing: Constants.scaled(12)

    Repeater {
        model: grid.pActions.length

        Column {
            id: cell

            required property int index
            readonly property var action: grid.pActions[index] ?? ({ name: "", icon: "options" })

            width: Constants.scaled(76)
            spacing: Constants.scaled(5)

            CorvaneButton {
                objectName: cell.action.name
                anchors.horizontalCenter: parent.horizontalCenter
                implicitHeight: Constants.scaled(52)
                pRadius: Constants.scaled(14)
                pIconSource: Constants.icon(cell.action.icon)
                pIconMargins: Constants.scaled(14)
                pColor: cell.action.danger ? Qt.alpha(Constants.cDANGER_COLOR, 0.08) : Constants.cACCENT_COLOR
                pHoverColor: cell.action.danger ? Constants.cDANGER_COLOR : Constants.cPRIMARY_COLOR
                pIconColor: pHoverColor
                pIconHoverColor: "white"
                Accessible.name: cell.action.name
                onClickedSignal: cell.action.run()
            }

            BodyText {
                width: parent.width
                text: cell.action.name
                pSize: 10
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
