import QtQuick
import QtQuick.Layouts

// The first runs of a schedule that is being edited, in a calendar and as a list.
ColumnLayout {
    id: preview

    required property var backupManager
    property string pName
    property var pRows: []
    readonly property int runCount: 7

    function ask(schedule, startDate) {
        const fields = schedule.split(" ").length
        pRows = []
        if (fields === 5 || fields === 6)
            backupManager.getNextSnapshotsForSchedule((fields === 5 ? "0 " : "") + schedule, runCount, startDate)
    }

    spacing: Constants.scaled(6)

    Connections {
        target: preview.backupManager

        function onReloadScheduledSnapshots() {
            const manager = preview.backupManager
            preview.pRows = Array.from({ length: manager.getScheduledSnapshotsCount() },
                                       (_, index) => manager.getScheduledSnapshot(index))
            const first = preview.pRows[0]
            if (first)
                calendar.showDate(new Date(first.year, first.month - 1, first.day))
        }
    }

    CorvaneCalendar { id: calendar; pRows: preview.pRows; pName: preview.pName || qsTr("[Undefined]") }

    TitleText { text: qsTr("Next Snapshots") }
    Hint { visible: preview.pRows.length === 0; text: qsTr("This schedule has no runs.") }

    Repeater {
        model: preview.pRows.length

        RowLayout {
            id: run

            required property int index
            readonly property var row: preview.pRows[index]

            spacing: Constants.scaled(10)

            CalendarSheet { pDay: run.row?.day ?? 0 }
            BodyText { Layout.fillWidth: true; text: run.row ? Constants.runTime(run.row) : ""; pSize: 11 }
        }
    }
}
