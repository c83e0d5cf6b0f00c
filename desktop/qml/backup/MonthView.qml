import QtQuick
import QtQuick.Layouts

// The days of one month, from Monday to Sunday, under a bar that turns the months.
ColumnLayout {
    id: view

    property int pDay: new Date().getDate()
    property int pMonth: new Date().getMonth() + 1
    property int pYear: Constants.getCurrentYear()
    // The days of these rows are flagged. A row has day, month, year and time.
    property var pRows: []
    // Whether a click chooses pDay.
    property bool pSelectable: false
    // Shown while the mouse is over a flagged day, whose rows it finds in parent.rows.
    property Component pTip
    readonly property int blanks: Constants.getWeekDayAsNumber(1, pMonth - 1, pYear) - 1
    readonly property int mostWeeks: 6

    function showDate(date) {
        pDay = date.getDate()
        pMonth = date.getMonth() + 1
        pYear = date.getFullYear()
    }

    function turn(months) {
        showDate(new Date(pYear, pMonth - 1 + months, 1))
    }

    spacing: Constants.scaled(6)

    RowLayout {
        MonthButton { objectName: "previousMonth"; pIconSource: Constants.icon("chevron-left"); step: -1 }

        TitleText {
            Layout.fillWidth: true
            text: Constants.getMonthString(view.pMonth) + " " + view.pYear
            horizontalAlignment: Text.AlignHCenter
            pSize: 13
        }

        MonthButton { objectName: "nextMonth"; pIconSource: Constants.icon("chevron-right"); step: 1 }
    }

    Grid {
        id: grid

        readonly property int cellWidth: (width - (columns - 1) * spacing) / columns

        Layout.fillWidth: true
        Layout.preferredWidth: 0
        columns: 7
        spacing: Constants.scaled(4)

        Repeater {
            model: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")]

            BodyText {
                required property string modelData

                width: grid.cellWidth
                text: modelData
                color: Constants.cMUTED_COLOR
                horizontalAlignment: Text.AlignHCenter
                pSize: 10
            }
        }

        Repeater {
            model: grid.columns * view.mostWeeks

            Rectangle {
                id: cell

                required property int index
                readonly property int day: index + 1 - view.blanks
                readonly property var rows: view.pRows.filter(
                    row => row.day === day && row.month === view.pMonth && row.year === view.pYear)
                readonly property bool flagged: rows.length > 0
                readonly property bool marked: view.pSelectable ? day === view.pDay : flagged
                readonly property color ink: marked ? "white" : flagged ? Constants.cPRIMARY_COLOR
                                                                        : Constants.cTEXT_COLOR

                objectName: enabled ? (view.pSelectable ? "pickDay" : "day") + day : ""
                width: grid.cellWidth
                height: Constants.scaled(view.pSelectable ? 40 : 28)
                enabled: day >= 1 && day <= Constants.getDaysInMonth(view.pMonth, view.pYear)
                opacity: enabled ? 1 : 0
                radius: Constants.scaled(7)
                color: marked ? Constants.cPRIMARY_COLOR : flagged ? Constants.cACCENT_COLOR : Constants.cBG_COLOR
                scale: mouse.containsMouse ? 1.1 : 1

                Behavior on scale { NumberAnimation { duration: 100 } }

                Column {
                    anchors.centerIn: parent

                    TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: cell.day; color: cell.ink; pSize: 11 }

                    BodyText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: view.pSelectable
                        text: Constants.getWeekDay(cell.day, view.pMonth - 1, view.pYear)
                        color: cell.ink
                        opacity: 0.6
                        pSize: 7
                    }
                }

                ClickArea {
                    id: mouse

                    cursorShape: view.pSelectable && enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: if (view.pSelectable) view.pDay = cell.day
                }

                Loader {
                    readonly property var rows: cell.rows

                    anchors.fill: parent
                    active: cell.flagged && mouse.containsMouse
                    sourceComponent: view.pTip
                }
            }
        }
    }

    component MonthButton: SecondButton {
        property int step

        implicitHeight: Constants.scaled(30)
        pIconMargins: Constants.scaled(6)
        onClickedSignal: view.turn(step)
    }
}
