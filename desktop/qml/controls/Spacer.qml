import QtQuick
import QtQuick.Layouts

// Takes the room that its row or column has left.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
