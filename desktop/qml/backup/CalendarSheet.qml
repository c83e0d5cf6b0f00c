import QtQuick

// A tear-off sheet that shows a day and, with a pMonth, its month.
Rectangle {
    id: sheet

    property int pDay
    property int pMonth
    property real pSize: 24
    readonly property var monthNames: [qsTr("JAN"), qsTr("FEB"), qsTr("MAR"), qsTr("APR"), qsTr("MAY"), qsTr("JUN"),
                                       qsTr("JUL"), qsTr("AUG"), qsTr("SEP"), qsTr("OCT"), qsTr("NOV"), qsTr("DEC")]

    implicitWidth: Constants.scaled(pSize)
    implicitHeight: implicitWidth
    radius: width / 6
    color: Constants.cPRIMARY_COLOR

    TitleText {
        anchors.horizontalCenter: parent.horizontalCenter
        height: leaf.y
        text: sheet.monthNames[sheet.pMonth - 1] ?? ""
        color: "white"
        pSize: sheet.pSize * 0.16
    }

    Rectangle {
        id: leaf

        anchors.fill: parent
        anchors.margins: Math.ceil(sheet.width / 30)
        anchors.topMargin: Math.round(sheet.height * 0.28)
        radius: sheet.radius - anchors.margins

        TitleText { anchors.centerIn: parent; text: sheet.pDay; pSize: sheet.pSize * 0.42 }
    }
}
