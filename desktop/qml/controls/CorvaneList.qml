import QtQuick
import QtQuick.Controls

// A list of rows, which says pEmptyText when it has none.
ListView {
    id: list

    property string pEmptyText

    clip: true
    spacing: Constants.scaled(10)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CorvaneScrollBar {}

    BodyText {
        parent: list
        anchors.fill: parent
        visible: list.count === 0
        text: list.pEmptyText
        color: Constants.cMUTED_COLOR
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
