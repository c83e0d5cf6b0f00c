import QtQuick
import QtQuick.Layouts

// A line across its layout.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Constants.cLINE_COLOR
}
