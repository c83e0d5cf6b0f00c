import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The chosen backup or, with pPast, snapshot: what it is and what can be done with it.
Rectangle {
    id: details

    required property var backupManager
    // A SnapshotType.
    required property var pRow
    property bool pPast
    property bool pCanWrite
    readonly property bool roomy: width > Constants.scaled(400)

    signal browseRequested()
    signal modifyRequested()
    signal deleteRequested()
    signal unblockRequested()
    signal reportRequested()

    function actions() {
        const browse = { name: qsTr("Browse"), icon: "folder", run: () => browseRequested() }
        if (pPast) {
            const report = { name: qsTr("Download report"), icon: "report", run: () => reportRequested() }
            return pRow.status === Utils.cE_INCOMPLETE ? [browse] : [browse, report]
        }
        return pRow.status === Utils.cPENDING ? [] : [browse].concat(pCanWrite ? changes() : [])
    }

    function changes() {
        switch (pRow.status) {
        case Utils.cENABLED:
            return [
                { name: qsTr("Run"), icon: "play-line", run: () => backupManager.runBackup(pRow.handle) },
                { name: qsTr("Modify"), icon: "edit", run: () => modifyRequested() },
                { name: qsTr("Disable"), icon: "disable", danger: true,
                  run: () => backupManager.disableBackup(pRow.handle) },
                { name: qsTr("Delete"), icon: "bin", danger: true, run: () => deleteRequested() }
            ]
        case Utils.cBLOCKED:
            return [{ name: qsTr("Unblock"), icon: "unblock", run: () => unblockRequested() }]
        case Utils.cDISABLED:
            return [{ name: qsTr("Enable"), icon: "check", run: () => backupManager.enableBackup(pRow.handle) }]
        default:
            return []
        }
    }

    function readShutdownTag() {
        shutdownTag.chosen = backupManager.isShutdownBackup(pRow.handle)
    }

    radius: Constants.scaled(10)
    onPRowChanged: readShutdownTag()

    Connections {
        target: details.backupManager

        function onReloadShutdownTag() {
            details.readShutdownTag()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 2 * column.y
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CorvaneScrollBar {}

        ColumnLayout {
            id: column

            x: Constants.scaled(details.roomy ? 26 : 16)
            y: x
            width: details.width - 2 * x
            spacing: Constants.scaled(details.roomy ? 14 : 8)

            RowLayout {
                spacing: Constants.scaled(14)

                CorvanePicture { visible: !details.pPast; source: Constants.picture("crvBackupFolder"); pSize: sheet.pSize }

                CalendarSheet {
                    id: sheet

                    visible: details.pPast
                    pDay: details.pRow.day
                    pMonth: details.pRow.month
                    pSize: details.roomy ? 84 : 52
                }

                TitleText {
                    Layout.fillWidth: true
                    text: details.pRow.name
                    pSize: details.roomy ? 18 : 14
                    wrapMode: Text.Wrap
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: Constants.scaled(6)

                StatusLabel { objectName: "backupStatus"; pStatus: details.pRow.status; pPast: details.pPast }

                SecondButton {
                    id: shutdownTag

                    property bool chosen

                    implicitHeight: Constants.scaled(24)
                    visible: !details.pPast && !details.backupManager.isMacOS()
                    pText: chosen ? qsTr("Shutdown enabled") : qsTr("Shutdown disabled")
                    pTextSize: Constants.scaled(9)
                    pTextPrimaryColor: chosen ? Constants.cPRIMARY_COLOR : Constants.cMUTED_COLOR
                    pColor: chosen ? Constants.cACCENT_COLOR : Constants.cHOVER_COLOR
                    pRadius: Constants.scaled(6)
                    onClickedSignal: details.backupManager.toggleShutdownBackup(details.pRow.handle)
                }
            }

            Rule {}
            Fact { label: qsTr("Folder: "); value: details.pRow.path }
            Fact { label: qsTr("Cron expression: "); value: details.backupManager.parseCronExpr(details.pRow.cronExpr) }
            Fact { label: qsTr("Retention policy: "); value: details.pRow.retention; visible: !details.pPast }
            Fact { label: qsTr("Date: "); value: Constants.runTime(details.pRow) }
            Rule {}

            ActionGrid {
                Layout.alignment: Qt.AlignHCenter
                columns: Math.max(1, Math.min(details.roomy ? 5 : 3, pActions.length))
                pActions: details.actions()
            }
        }
    }

    component Fact: Paragraph {
        property string label
        property string value

        text: `<font color="${Constants.cMUTED_COLOR}">${label}</font>` + Constants.escaped(value)
        textFormat: Text.StyledText
        pSize: details.roomy ? 12 : 10
    }
}
