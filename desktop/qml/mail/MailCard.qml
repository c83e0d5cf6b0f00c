import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A grey box in a drawer: a heading, an explanation, and below them what it is given.
Control {
    id: card

    property string pTitle
    property string pText
    default property alias content: column.data

    Layout.fillWidth: true
    padding: Constants.scaled(20)
    background: Rectangle { color: Constants.cBG_COLOR; radius: Constants.scaled(20) }

    contentItem: ColumnLayout {
        id: column

        spacing: Constants.scaled(12)

        TitleText { Layout.fillWidth: true; text: card.pTitle; pSize: 14 }
        Paragraph { text: card.pText; visible: text !== "" }
    }
}
