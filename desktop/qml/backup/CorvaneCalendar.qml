import QtQuick
import QtQuick.Layouts

// The month view of a schedule's preview: a flagged day tells its times under the mouse.
MonthView {
    id: calendar

    property string pName

    pTip: Item {
        id: anchor

        readonly property var rows: parent?.rows ?? []

        CorvaneToolTip {
            id: tip

            visible: true
            text: calendar.pName + " | " + anchor.rows.map(row => row.time).join(", ")

            contentItem: RowLayout {
                CalendarSheet { pDay: anchor.rows[0]?.day ?? 0 }
                BodyText { text: tip.text; color: "white"; pSize: 10 }
            }
        }
    }
}
