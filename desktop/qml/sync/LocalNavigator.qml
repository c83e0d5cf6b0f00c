import QtQuick

// Where the local panel is: the drives, and the folder shown.
QtObject {
    id: navigator

    required property var cloudManager
    // The header's search field.
    required property var searcher

    property var pLocalDriveList: []
    property string drivePath
    property string pCurrentPath_local
    readonly property bool pIsLocalRoot: pCurrentPath_local === drivePath

    readonly property Connections managerSignals: Connections {
        target: navigator.cloudManager

        function onReloadDevices() {
            navigator.printLocalDrives()
        }

        function onReloadLocalChildren() {
            navigator.list(navigator.pCurrentPath_local)
        }

        function onAuthorizeFinished(path) {
            navigator.goTo(path)
        }
    }

    function show() {
        cloudManager.getLocalDrives()
        printLocalDrives()
    }

    function printLocalDrives() {
        pLocalDriveList = Array.from({ length: cloudManager.getLocalDrivesCount() },
                                     (_, index) => cloudManager.getLocalDrive(index))
        const drives = pLocalDriveList.map(drive => drive.path)
        if (drives.includes(drivePath) && cloudManager.pathExists(pCurrentPath_local)) {
            list(pCurrentPath_local)
        } else if (drives.length > 0) {
            drivePath = drives[0]
            list(drivePath)
        }
    }

    function list(path) {
        pCurrentPath_local = path
        if (path)
            cloudManager.getLocalChildren(path, drivePath)
    }

    function goTo(path) {
        searcher.text = ""
        list(path)
    }

    function goToDrive(path) {
        drivePath = path
        goTo(path)
    }

    function goToParent() {
        goTo(pCurrentPath_local.replace(/\/[^\/]*\/?$/, "") || "/")
    }
}
