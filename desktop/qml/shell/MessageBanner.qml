import QtQuick
import QtQuick.Controls

// Shows messages and errors at the bottom of the window, one at a time, above any popup or drawer.
Rectangle {
    id: banner

    property var pMessageQueue: []
    readonly property bool pShowingMessage: slide.running
    property bool danger: false
    property real shown: 0

    signal queued(string text, bool danger)

    function add(text, danger) {
        pMessageQueue.push({ text, danger })
        queued(text, danger)
        showMessageFromQueue()
    }

    function showMessageFromQueue() {
        if (pMessageQueue.length === 0 || slide.running)
            return
        const message = pMessageQueue.shift()
        label.text = message.text
        danger = message.danger
        slide.start()
    }

    parent: Overlay.overlay
    z: 1000
    y: parent.height - shown * height
    width: parent.width
    height: Constants.scaled(50)
    visible: shown > 0
    color: danger ? Constants.cDANGER_COLOR : Constants.cPRIMARY_COLOR

    TitleText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Constants.scaled(15)
        anchors.rightMargin: Constants.scaled(15)
        pSize: 14
        color: "white"
        horizontalAlignment: Text.AlignHCenter
    }

    SequentialAnimation {
        id: slide

        onFinished: banner.showMessageFromQueue()

        NumberAnimation { target: banner; property: "shown"; to: 1; duration: 200 }
        PauseAnimation { duration: 4000 }
        NumberAnimation { target: banner; property: "shown"; to: 0; duration: 200 }
    }
}
