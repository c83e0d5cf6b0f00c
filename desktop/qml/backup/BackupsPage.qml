import QtQuick
import QtQuick.Layouts

// The coming runs of the account's backups, or their last snapshots, beside the details of the chosen one.
Item {
    id: page

    required property var backupManager
    required property var userManager
    required property var cloudManager
    required property var corvaneHeader
    required property var reportDialog
    required property bool isLogged
    property int pAccessLevel: Utils.cRW_ACCESS
    readonly property bool canWrite: pAccessLevel === Utils.cRW_ACCESS

    // The SnapshotType rows of the list that arrived last, and whether they are past ones.
    property var pRows: []
    property bool pRowsArePast: false
    property bool pLoaded: false
    readonly property string search: visible ? corvaneHeader.pSearcher.text.toLowerCase() : ""
    readonly property var shownRows: pRows.filter(row => row.name.toLowerCase().includes(search))
    // The choice outlasts a reload, which may come at any time: the buttons must not turn to another backup.
    property string pChosenKey
    readonly property int activeIndex: Math.max(0, shownRows.findIndex(row => keyOf(row) === pChosenKey))
    readonly property var activeRow: shownRows[activeIndex] ?? backupManager.getSnapshot(-1)

    signal goToBrowser(string handle)

    // Among the runs of one day a backup can stand several times.
    function keyOf(row) {
        return filter.byDate ? row.handle + " " + row.time : row.handle
    }

    function printSnapshots() {
        pRowsArePast = filter.pPast
        pRows = Array.from({ length: backupManager.getSnapshotsCount() }, (_, index) => backupManager.getSnapshot(index))
        pLoaded = true
        if (visible)
            corvaneHeader.pSearcher.clear()
        if (shownRows.length > 0)
            pChosenKey = keyOf(activeRow)
    }

    // The changed schedule starts with the next run. A run that the calendar picked must not put it off.
    function modify(row) {
        const start = filter.byDate || !row.time ? new Date()
                                                 : new Date(row.year, row.month - 1, row.day, ...row.time.split(":"))
        backupDrawer.edit(row, start)
    }

    function options() {
        const option = (name, icon, isVisible, run) => ({ name, itemIcon: Constants.icon(icon), isVisible, run })
        return [
            option(qsTr("Select device"), "device", canWrite, () => filter.askForDevice()),
            option(qsTr("Calendar"), "calendar", !filter.pPast, () => filter.askForDay()),
            option(qsTr("Email notifications"), "mail", true, () => mailDrawer.open()),
            option(qsTr("Setup auto-shutdown"), "shutdown", !backupManager.isMacOS(), () => shutdownDrawer.open())
        ].filter(entry => entry.isVisible)
    }

    onIsLoggedChanged: {
        pRows = []
        pLoaded = false
        if (isLogged)
            return filter.reset()
        // A session can end at any time, and must leave nothing of its backups over the login page.
        const overlays = [filter, popups, backupDrawer, mailDrawer, shutdownDrawer, reportDrawer]
        overlays.forEach(overlay => overlay.close())
    }

    Connections {
        target: page.backupManager

        function onPrintSnapshots() {
            page.printSnapshots()
        }

        function onReloadSnapshots() {
            Qt.callLater(filter.reload)
        }
    }

    Connections {
        target: page.cloudManager

        function onReloadSnapshots() {
            Qt.callLater(filter.reload)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)
        spacing: Constants.scaled(12)

        RowLayout {
            spacing: Constants.scaled(14)

            TitleText { text: filter.pPast ? qsTr("Last Snapshots") : qsTr("Next Snapshots"); pSize: 20 }
            BodyText { Layout.fillWidth: true; text: filter.caption; color: Constants.cPRIMARY_COLOR }

            CorvaneButton {
                objectName: "newBackup"
                visible: page.canWrite
                pText: qsTr("New Backup")
                pIconSource: Constants.icon("plus")
                onClickedSignal: backupDrawer.create()
            }
        }

        RowLayout {
            SegmentedSelector {
                objectName: "kind"
                pChoices: [{ id: true, name: qsTr("Last snapshots") }, { id: false, name: qsTr("Next snapshots") }]
                pCurrentId: filter.pPast
                onChosen: past => {
                    filter.pPast = past
                    filter.reload()
                }
            }

            Spacer {}
            ToolButtons { pEntries: page.options(); pButtonSize: Constants.scaled(40) }
        }

        RowLayout {
            spacing: Constants.scaled(14)

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Constants.scaled(10)

                SnapshotList {
                    objectName: "snapshotList"
                    anchors.fill: parent
                    anchors.margins: Constants.scaled(14)
                    pRows: page.shownRows
                    pPast: page.pRowsArePast
                    pActiveIndex: page.activeIndex
                    onChosen: index => page.pChosenKey = page.keyOf(page.shownRows[index])
                }

                ColumnLayout {
                    id: emptyNote

                    readonly property bool narrowed: page.search !== "" || filter.caption !== "" || page.pRowsArePast

                    anchors.centerIn: parent
                    width: parent.width - Constants.scaled(60)
                    visible: page.pLoaded && page.shownRows.length === 0
                    spacing: Constants.scaled(16)

                    CorvanePicture { Layout.alignment: Qt.AlignHCenter; source: Constants.picture("crvBackupFolder"); pSize: 110 }

                    Hint {
                        text: emptyNote.narrowed ? qsTr("There are no snapshots to show.")
                            : page.canWrite ? qsTr("No backups have been set up yet. Click to create a new one.")
                                            : qsTr("No backups have been set up yet.")
                        horizontalAlignment: Text.AlignHCenter
                        pSize: 13
                    }
                }

                ClickArea {
                    visible: emptyNote.visible && !emptyNote.narrowed && page.canWrite
                    onClicked: backupDrawer.create()
                }
            }

            BackupDetails {
                Layout.fillHeight: true
                Layout.preferredWidth: Constants.scaled(page.width > Constants.scaled(900) ? 440 : 290)
                visible: page.shownRows.length > 0
                backupManager: page.backupManager
                pRow: page.activeRow
                pPast: page.pRowsArePast
                pCanWrite: page.canWrite
                onBrowseRequested: page.goToBrowser(pRow.handle)
                onModifyRequested: page.modify(pRow)
                onDeleteRequested: popups.askToDelete(pRow.handle)
                onUnblockRequested: popups.askToUnblock(pRow.handle)
                onReportRequested: reportDrawer.show(pRow)
            }
        }
    }

    BackupFilter { id: filter; backupManager: page.backupManager; pListedRows: page.pRows }
    BackupPopups { id: popups; backupManager: page.backupManager }
    BackupDrawer { id: backupDrawer; backupManager: page.backupManager; pListedRows: page.pRows }
    ReportMailDrawer { id: mailDrawer; backupManager: page.backupManager; userManager: page.userManager }
    ShutdownDrawer { id: shutdownDrawer; backupManager: page.backupManager }
    SnapshotReportDrawer { id: reportDrawer; backupManager: page.backupManager; reportDialog: page.reportDialog }
}
