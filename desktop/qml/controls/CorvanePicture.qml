import QtQuick

// A picture that is decoded off the GUI thread and kept no larger than it is shown.
Item {
    id: picture

    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias status: image.status
    property real pSize: 50

    implicitWidth: Constants.scaled(pSize)
    implicitHeight: Constants.scaled(pSize)

    Image {
        id: image

        // Few distinct sizes, so that resizing and repeating a picture find it in the cache.
        readonly property int side: 2 ** Math.ceil(Math.log2(Math.max(64, picture.width, picture.height)))

        anchors.fill: parent
        asynchronous: true
        mipmap: true
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(side, side)
    }
}
