import QtQuick
import QtQuick.Layouts

// Chooses a day and, with pShowsTime, a time. The days of pRows are flagged.
ColumnLayout {
    id: picker

    property alias pDay: month.pDay
    property alias pMonth: month.pMonth
    property alias pYear: month.pYear
    property alias pRows: month.pRows
    property alias pTime: timeField.text
    property bool pShowsTime: false
    property string pCancelText: qsTr("Cancel")
    readonly property string dateText: pDay + "/" + pMonth + "/" + pYear

    signal cancel()
    signal accept()

    function showDate(date) {
        month.showDate(date)
        pTime = Qt.formatTime(date, "hh:mm")
    }

    spacing: Constants.scaled(12)

    GridLayout {
        visible: picker.pShowsTime
        columns: 2
        columnSpacing: Constants.scaled(10)

        TitleText { text: qsTr("Backup Date") }
        TitleText { text: qsTr("Backup Time") }
        CorvaneField { Layout.fillWidth: true; Layout.preferredWidth: 1; pText: picker.dateText; pInteractive: false }

        CorvaneField {
            id: timeField

            objectName: "backupTime"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            pText: Constants.getCurrentTime()
            inputMask: "99:99"
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }

    MonthView { id: month; pSelectable: true }

    RowLayout {
        spacing: Constants.scaled(8)

        SecondButton { Layout.fillWidth: true; pText: picker.pCancelText; onClickedSignal: picker.cancel() }

        CorvaneButton {
            objectName: "acceptDate"
            Layout.fillWidth: true
            pText: qsTr("Accept")
            pEnabled: /^([01]\d|2[0-3]):[0-5]\d$/.test(picker.pTime)
            onClickedSignal: picker.accept()
        }
    }
}
