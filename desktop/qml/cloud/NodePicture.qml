import QtQuick

// The picture of a node. The blank file gets its extension written on it, and the calendar its date.
CorvanePicture {
    id: picture

    property string pName
    // Begins with dd/MM.
    property string pDate
    property bool pShowMonth: false
    readonly property real side: Math.min(width, height)
    readonly property bool isBlankFile: source.toString() === Constants.picture("crvFileEmpty")
    readonly property bool isCalendar: source.toString() === Constants.picture("crvCalendar")

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: picture.side * 0.08
        visible: picture.isBlankFile || picture.isCalendar

        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: picture.isBlankFile ? picture.pName.split(".").pop() : picture.pDate.slice(0, 2)
            color: picture.isBlankFile ? "white" : Constants.cTEXT_COLOR
            font.pixelSize: Math.max(8, picture.side * (picture.isBlankFile ? 0.2 : 0.26))
        }

        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: picture.isCalendar && picture.pShowMonth
            text: visible ? Constants.getMonthString(Number(picture.pDate.slice(3, 5))).slice(0, 3).toUpperCase() : ""
            font.pixelSize: Math.max(8, picture.side * 0.12)
        }
    }
}
