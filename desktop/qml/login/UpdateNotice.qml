import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Covers the window with a card about an update. What it is given goes into the row of buttons.
Drawer {
    id: drawer

    required property string pVersion
    required property string pTitle
    required property string pText
    default property alias buttons: buttonRow.data

    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    interactive: false
    focus: true

    background: Loader {
        active: drawer.visible
        sourceComponent: CorvaneBgAnimation {}
    }

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: Constants.scaled(700)
            height: Constants.scaled(400)
            radius: Constants.scaled(20)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Constants.scaled(45)
                spacing: Constants.scaled(14)

                RowLayout {
                    Layout.fillHeight: false

                    Image { source: "qrc:/vectors/vectors/corvane_h.svg"; sourceSize.height: Constants.scaled(70) }
                    Spacer {}
                    TitleText { text: drawer.pVersion; pSize: 40; color: Constants.cPRIMARY_COLOR }
                }

                Spacer {}
                TitleText { Layout.fillWidth: true; text: drawer.pTitle; pSize: 30; fontSizeMode: Text.HorizontalFit }
                Paragraph { text: drawer.pText }
                Spacer {}

                RowLayout {
                    id: buttonRow

                    Layout.fillHeight: false
                    spacing: Constants.scaled(10)
                }
            }
        }
    }
}
