import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A small dialog with a title over a column of choices.
Popup {
    id: popup

    property string pTitle
    default property alias choices: column.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Constants.scaled(340)
    padding: Constants.scaled(22)
    modal: true
    focus: true

    Overlay.modal: Rectangle { color: Constants.cDIM_COLOR }
    background: Rectangle { radius: Constants.scaled(10) }

    contentItem: ColumnLayout {
        id: column

        spacing: Constants.scaled(6)

        TitleText { Layout.fillWidth: true; Layout.bottomMargin: Constants.scaled(8); text: popup.pTitle; pSize: 16 }

        Connections {
            target: Constants

            function onAccountLeft() { popup.close() }
        }
    }
}
