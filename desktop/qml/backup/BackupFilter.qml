import QtQuick

// Which list the backups page shows, and the two dialogs that narrow it to a device or a day.
Item {
    id: filter

    required property var backupManager
    // The rows whose days the calendar flags.
    property alias pListedRows: picker.pRows
    // Whether the last snapshots are wanted, and not the next.
    property bool pPast: false
    // At most one of these two is set. The day does not apply to the last snapshots.
    property var pDevice: null
    property var pDay: null
    readonly property bool byDate: pDay !== null && !pPast
    readonly property string caption: pDevice ? qsTr("Filter by device: ") + pDevice.name
                                              : byDate ? qsTr("Filter by date: ") + pDay.join("/") : ""

    function reload() {
        if (byDate)
            backupManager.getNextSnapshotsByDate(...pDay)
        else if (pDevice)
            pPast ? backupManager.getLastSnapshotsForDevice(pDevice.id) : backupManager.getNextSnapshotsForDevice(pDevice.id)
        else
            pPast ? backupManager.getLastSnapshots() : backupManager.getNextSnapshots()
    }

    function narrow(device, day) {
        pDevice = device
        pDay = day
        reload()
    }

    function reset() {
        pPast = false
        narrow(null, null)
    }

    function askForDevice() {
        backupManager.getDevices()
        devicePopup.open()
    }

    function askForDay() {
        calendarPopup.open()
    }

    function close() {
        devicePopup.close()
        calendarPopup.close()
    }

    Connections {
        target: filter.backupManager

        function onReloadDevices() {
            const devices = Array.from({ length: filter.backupManager.getDevicesCount() },
                                       (_, index) => filter.backupManager.getDevice(index))
            devicePopup.pPopupSelectorList = [{ name: qsTr("All devices") }].concat(
                devices.map(device => ({ id: device.id, name: device.name })))
        }
    }

    CorvanePopup {
        id: devicePopup

        pTitle: qsTr("Select device")
        pText: qsTr("Select the specific device to check its backup schedule.")
        pAcceptText: qsTr("Accept")
        onAccept: filter.narrow(pPopupSelectedItem?.id ? pPopupSelectedItem : null, null)
    }

    ChoicePopup {
        id: calendarPopup

        width: Constants.scaled(420)
        pTitle: qsTr("Calendar")

        DatePicker {
            id: picker

            pCancelText: qsTr("Reset")
            onCancel: {
                calendarPopup.close()
                showDate(new Date())
                filter.narrow(null, null)
            }
            onAccept: {
                calendarPopup.close()
                filter.narrow(null, [pDay, pMonth, pYear])
            }
        }
    }
}
