import QtQuick
import QtQuick.Layouts

// Numbered lines for the SnapshotType rows of pRows. It only reports a choice: pActiveIndex is its owner's to set.
CorvaneList {
    id: list

    property var pRows: []
    property int pActiveIndex
    property bool pPast

    signal chosen(int index)

    function step(lines) {
        chosen(Math.max(0, Math.min(count - 1, pActiveIndex + lines)))
        positionViewAtIndex(pActiveIndex, ListView.Contain)
    }

    model: pRows.length
    spacing: Constants.scaled(6)
    activeFocusOnTab: true
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)

    delegate: Rectangle {
        id: line

        required property int index
        readonly property var row: list.pRows[index]
        readonly property bool active: index === list.pActiveIndex

        objectName: "line/" + row?.name
        width: list.width
        height: Constants.scaled(56)
        radius: Constants.scaled(10)
        color: active ? Constants.cACCENT_COLOR : mouse.containsMouse ? Constants.cHOVER_COLOR : Constants.cBG_COLOR

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Constants.scaled(14)
            anchors.rightMargin: Constants.scaled(14)
            spacing: Constants.scaled(12)

            TitleText {
                Layout.minimumWidth: Constants.scaled(28)
                text: String(line.index + 1).padStart(3, "0")
                color: line.active ? Constants.cPRIMARY_COLOR : Constants.cMUTED_COLOR
            }

            ColumnLayout {
                spacing: Constants.scaled(2)

                TitleText { Layout.fillWidth: true; text: line.row?.name ?? ""; pSize: 13 }

                BodyText {
                    Layout.fillWidth: true
                    text: line.row ? line.row.device + " | " + Constants.runTime(line.row) : ""
                    color: Constants.cMUTED_COLOR
                    pSize: 10
                }
            }

            StatusLabel { visible: statusText !== "" && !fine; pStatus: line.row?.status ?? 0; pPast: list.pPast }
        }

        ClickArea {
            id: mouse

            onClicked: {
                list.forceActiveFocus()
                list.chosen(line.index)
            }
        }
    }
}
