import QtQuick
import QtQuick.Layouts

// The toolbar and the items of the shown local folder.
Rectangle {
    id: panel

    required property LocalNavigator navigator
    required property bool canWrite
    readonly property var cloudManager: navigator.cloudManager
    readonly property string search: visible ? navigator.searcher.text : ""
    readonly property bool needsAuthorization: cloudManager.isMacOS()
    // The folder that the manager's rows belong to.
    property string shownPath

    signal statusRequested()

    function pictureOf(row, watched) {
        if (row.type === Utils.cFOLDER)
            return Constants.picture(row.name === ".." ? "crvLevelUp" : watched ? "crvSyncFolder" : "crvFolder")
        return /\.(png|jpe?g|webp)$/i.test(row.name) ? Constants.fileUrl(row.path)
                                                     : Constants.getMimeType(row.type, row.name)
    }

    // A row, as the view and the drawer read it.
    function toEntry(row) {
        const watched = row.type === Utils.cFOLDER && cloudManager.isWatchedFolder(row.path)
        return { key: row.path, path: row.path, type: row.type, name: (row.name || row.path).normalize(),
                 date: row.date, size: row.size, description: row.size + " | " + row.date, watched,
                 picture: pictureOf(row, watched) }
    }

    function setupLocalChildren(pageIndex) {
        const slice = cloudManager.getLocalChildrenPage(search, pageIndex, shownPath === navigator.drivePath)
        view.pTotal = slice.total
        view.pPage = slice.page
        view.pEntries = Array.from(slice.rows, toEntry)
    }

    function printFromStart() {
        view.reset()
        setupLocalChildren(0)
    }

    function showOptions(entries) {
        const chosen = entries.filter(entry => entry.name !== "..")
        if (chosen.length > 0)
            drawer.show(chosen)
    }

    function showFolderOptions() {
        const folder = cloudManager.getLocalFolder(navigator.pCurrentPath_local)
        if (folder.path)
            showOptions([toEntry(folder)])
    }

    function clear() {
        drawer.close()
    }

    radius: Constants.scaled(10)

    onSearchChanged: printFromStart()

    Connections {
        target: panel.cloudManager

        function onLocalChildrenLoaded() {
            const stays = panel.shownPath === panel.navigator.pCurrentPath_local
            panel.shownPath = panel.navigator.pCurrentPath_local
            stays ? panel.setupLocalChildren(view.pPage) : panel.printFromStart()
        }

        function onSyncChanged() {
            panel.setupLocalChildren(view.pPage)
        }

        function onCtrlChanged(pressed) {
            view.pCtrlPressed = pressed
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(14)
        spacing: Constants.scaled(10)

        RowLayout {
            spacing: Constants.scaled(8)

            ToolButtons {
                visible: !panel.navigator.pIsLocalRoot
                pEntries: [
                    { name: qsTr("Home"), itemIcon: Constants.icon("home"),
                      run: () => panel.navigator.goTo(panel.navigator.drivePath) },
                    { name: qsTr("Go to parent"), itemIcon: Constants.icon("parent"),
                      run: () => panel.navigator.goToParent() }
                ]
            }

            PathField { objectName: "localPath"; pPath: panel.navigator.pCurrentPath_local }

            ToolButtons {
                pEntries: [
                    { name: qsTr("Sync status"), itemIcon: Constants.icon("sync"), run: () => panel.statusRequested() },
                    { name: qsTr("Options"), itemIcon: Constants.icon("options"), run: () => panel.showFolderOptions() }
                ]
            }
        }

        NodeView {
            id: view

            objectName: "localView"
            pEmptyText: !panel.needsAuthorization ? ""
                        : qsTr("Your local folder is not empty? Give Corvane permissions to display the content...")
            onEmptyClicked: if (panel.needsAuthorization) authorization.ask(panel.shownPath)
            onPageRequested: page => panel.setupLocalChildren(page)
            onOptionsRequested: entries => panel.showOptions(entries)
            onOpened: entry => entry.type === Utils.cFILE ? panel.cloudManager.openLocalPath(entry.path)
                                                          : panel.navigator.goTo(entry.path)

            QuietButton {
                visible: panel.needsAuthorization && panel.navigator.pIsLocalRoot
                implicitWidth: Constants.scaled(view.isWide ? 230 : 35)
                implicitHeight: Constants.scaled(35)
                pToolTip: qsTr("Change authorized path...")
                pText: view.isWide ? pToolTip : ""
                pIconSource: Constants.icon("unblock")
                onClickedSignal: authorization.ask(panel.shownPath)
            }
        }
    }

    LocalChildDrawer {
        id: drawer

        cloudManager: panel.cloudManager
        canWrite: panel.canWrite
        drivePath: panel.navigator.drivePath
    }

    AuthorizationPopups { id: authorization; cloudManager: panel.cloudManager }
}
