import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A white drawer at the window's right edge, with a title. What it is given goes into one column, which scrolls
// when the window is too low for it; a child with Layout.fillHeight takes the room that is left.
Drawer {
    id: drawer

    property string pTitle
    property real pTitleSize: 18
    property real pMargin: Constants.scaled(30)
    default property alias content: column.data

    parent: Overlay.overlay
    edge: Qt.RightEdge
    width: Math.min(Constants.scaled(500), parent ? parent.width : 0)
    height: parent ? parent.height : 0
    dragMargin: 0
    focus: true

    Overlay.modal: Rectangle { color: Constants.cDIM_COLOR }
    background: Rectangle {}

    contentItem: Flickable {
        id: flickable

        contentHeight: column.height + 2 * drawer.pMargin
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CorvaneScrollBar {}

        Connections {
            target: Constants

            function onAccountLeft() { drawer.close() }
        }

        ColumnLayout {
            id: column

            x: drawer.pMargin
            y: drawer.pMargin
            width: flickable.width - 2 * drawer.pMargin
            height: Math.max(implicitHeight, flickable.height - 2 * drawer.pMargin)
            spacing: Constants.scaled(12)

            RowLayout {
                visible: drawer.pTitle !== ""
                Layout.fillHeight: false

                TitleText { Layout.fillWidth: true; text: drawer.pTitle; pSize: drawer.pTitleSize }

                LinkButton {
                    objectName: "closeDrawer"
                    implicitHeight: Constants.scaled(30)
                    pIconSource: Constants.icon("x")
                    pIconMargins: Constants.scaled(5)
                    onClickedSignal: drawer.close()
                }
            }
        }
    }
}
