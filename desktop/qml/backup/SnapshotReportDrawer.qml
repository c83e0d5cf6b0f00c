import QtQuick
import QtQuick.Layouts

// The summary of a snapshot, which can be saved as a PDF.
CorvaneDrawer {
    id: drawer

    required property var backupManager
    required property var reportDialog
    property string pName
    // Pairs of label and value.
    property var pLines: []

    function show(row) {
        outcome.pStatus = row.status
        pName = row.name
        pLines = [
            [qsTr("Handle: "), row.handle],
            [qsTr("Name: "), row.name],
            [qsTr("Cron Expr.: "), row.cronExpr],
            [qsTr("Cron Job: "), backupManager.parseCronExpr(row.cronExpr)],
            [qsTr("Device: "), row.device],
            [qsTr("Path: "), row.path],
            [qsTr("Status: "), outcome.statusText],
            [qsTr("Start date: "), Constants.runTime(row)],
            [qsTr("Finish date: "), `${row.finishDay}/${row.finishMonth}/${row.finishYear} ${row.finishTime}`],
            [qsTr("File count: "), row.nFiles + qsTr(" files")],
            [qsTr("Folder count: "), row.nFolders + qsTr(" folders")],
            [qsTr("Error count: "), row.nErrors + qsTr(" errors")],
            [qsTr("Size: "), row.size],
            [qsTr("Duration: "), row.duration]
        ]
        open()
    }

    pTitle: qsTr("Snapshot report")

    Hint { text: qsTr("This is the summary of the last scheduled snapshot for the backup. You can download the report in PDF.") }
    StatusLabel { id: outcome; pPast: true }

    Repeater {
        model: drawer.pLines

        RowLayout {
            id: line

            required property var modelData

            Layout.fillHeight: false

            BodyText {
                Layout.preferredWidth: Constants.scaled(150)
                Layout.alignment: Qt.AlignTop
                text: line.modelData[0]
                color: Constants.cMUTED_COLOR
                pSize: 11
            }

            Paragraph { text: line.modelData[1]; lineHeight: 1; pSize: 11 }
        }
    }

    Spacer {}

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(8)

        SecondButton { Layout.fillWidth: true; pText: qsTr("Cancel"); onClickedSignal: drawer.close() }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Download PDF")
            onClickedSignal: {
                drawer.close()
                drawer.reportDialog.askFor(drawer.pName, drawer.pLines.map(line => line.join("")).join("\n"))
            }
        }
    }
}
