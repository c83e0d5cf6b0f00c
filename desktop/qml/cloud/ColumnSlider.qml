import QtQuick
import QtQuick.Controls

// Chooses how many columns a grid has.
Slider {
    id: slider

    implicitWidth: Constants.scaled(130)
    implicitHeight: Constants.scaled(30)
    from: 3
    to: 10
    value: 5
    stepSize: 1
    snapMode: Slider.SnapAlways

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: Constants.scaled(4)
        radius: height / 2
        color: Constants.cLINE_COLOR
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: Constants.scaled(14)
        height: width
        radius: width / 2
        color: Constants.cPRIMARY_COLOR
    }
}
