import QtQuick
import QtQuick.Controls.impl

// One of the monochrome icons, tinted.
Item {
    id: icon

    property url source
    property color color: Constants.cTEXT_COLOR
    property real pSize: 20

    implicitWidth: Constants.scaled(pSize)
    implicitHeight: Constants.scaled(pSize)

    ColorImage {
        anchors.centerIn: parent
        source: icon.source
        color: icon.color
        sourceSize.height: Math.max(1, Math.min(icon.width, icon.height))
    }
}
