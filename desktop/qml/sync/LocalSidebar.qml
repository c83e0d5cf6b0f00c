import QtQuick
import QtQuick.Layouts

// The left panel's part for the local disk: the way to synchronise a folder, and the drives.
ColumnLayout {
    id: sidebar

    required property LocalNavigator navigator
    required property bool canWrite

    spacing: Constants.scaled(6)

    CorvaneButton {
        Layout.fillWidth: true
        visible: sidebar.canWrite
        implicitHeight: Constants.scaled(44)
        pText: qsTr("Synchronize folder...")
        pTextSize: Constants.scaled(11)
        pIconSource: Constants.icon("sync")
        pIconMargins: Constants.scaled(12)
        onClickedSignal: folderDialog.open()
    }

    CorvaneList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: sidebar.spacing
        model: sidebar.navigator.pLocalDriveList

        delegate: SidebarEntry {
            required property var modelData

            width: ListView.view.width
            pText: modelData.name || modelData.path
            pIconSource: Constants.icon("drive")
            pActive: modelData.path === sidebar.navigator.drivePath
            onClickedSignal: sidebar.navigator.goToDrive(modelData.path)
        }
    }

    CorvaneFolderDialog {
        id: folderDialog

        acceptLabel: qsTr("Sync folder")
        pInitialFolder: sidebar.navigator.cloudManager.getDesktopPath()
        onAcceptedSignal: sidebar.navigator.cloudManager.syncFolder(path)
    }
}
