import QtQuick

// A ring that fills clockwise from the top as value goes from 0 to 1.
Item {
    id: ring

    property int size: Constants.scaled(150)
    property int lineWidth: Constants.scaled(5)
    property real value: 0
    property color primaryColor: Constants.cPRIMARY_COLOR
    property color secondaryColor: Constants.cACCENT_COLOR
    property int animationDuration: 1000

    implicitWidth: size
    implicitHeight: size

    onPrimaryColorChanged: canvas.requestPaint()
    onSecondaryColorChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        property real turn: ring.value

        function strokeArc(context, fraction, colour) {
            const start = -Math.PI / 2
            context.beginPath()
            context.arc(width / 2, height / 2, ring.size / 2 - ring.lineWidth, start, start + 2 * Math.PI * fraction)
            context.strokeStyle = colour
            context.stroke()
        }

        anchors.fill: parent
        antialiasing: true

        onTurnChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineCap = "round"
            context.lineWidth = ring.lineWidth
            strokeArc(context, 1, ring.secondaryColor)
            if (turn > 0)
                strokeArc(context, turn, ring.primaryColor)
        }

        Behavior on turn {
            NumberAnimation { duration: ring.animationDuration; easing.type: Easing.OutCubic }
        }
    }
}
