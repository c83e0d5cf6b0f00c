import QtQuick
import QtQuick.Layouts

// The tabs, the toolbar and the items of the shown folder.
ColumnLayout {
    id: panel

    required property var cloudManager
    required property CloudNavigator navigator
    readonly property string search: visible ? navigator.searcher.text : ""
    readonly property int tag: navigator.pCurrentTag
    readonly property int shownType: navigator.pCurrentNode.type
    readonly property bool pOpenLink: shownType === Utils.cLINK_ROOT
    // What printChildren last named.
    property string shownId

    signal optionsRequested(var entries)
    signal fileOpened(var entry)
    signal dropped(var paths)
    signal statusRequested()
    signal linkDownloadRequested(string link)

    // A row, as the view and the node drawer read it.
    function toEntry(row) {
        const isFile = row.type === Utils.cFILE
        const thumbnail = isFile ? Constants.fileUrl(cloudManager.getThumbnail(row.handle)) : ""
        return {
            key: row.handle, handle: row.handle, parentHandle: row.parentHandle, type: row.type,
            name: row.name.normalize(), storedName: row.name,
            description: isFile ? row.creationDate + " | " + row.size : row.creationDate,
            picture: thumbnail || (row.isSynced ? Constants.picture("crvSyncFolder")
                                                : Constants.getMimeType(row.type, row.name)),
            encryption: row.crypto, tag: row.tag, external: row.isExternal, archived: row.isArchived,
            hash: row.hash, status: row.status, isSynced: row.isSynced
        }
    }

    function printChildren(pageIndex) {
        const slice = cloudManager.getChildrenPage(search, tag, pageIndex)
        view.pTotal = slice.total
        view.pPage = slice.page
        view.pEntries = Array.from(slice.rows, toEntry)
    }

    function printFromStart() {
        view.reset()
        printChildren(0)
    }

    function openOptionsPanel() {
        if (navigator.pCurrentNode.handle)
            optionsRequested([toEntry(navigator.pCurrentNode)])
        else
            openRootOptions()
    }

    function openRootOptions() {
        const root = navigator.rootEntry(navigator.pCurrentRoot)
        const context = cloudManager.getContext()
        optionsRequested([{ handle: navigator.pCurrentNode.handle, type: root.id, name: root.name,
                            picture: Constants.getMimeType(root.id), external: !context.isEditor,
                            archived: context.isArchived }])
    }

    function tagCaption() {
        if (tag === Utils.cTAG_UNSET)
            return qsTr("Showing only <font color=\"#0040ff\">Untagged</font> items")
        const name = `<font color="${Constants.cPRIMARY_COLOR}">${Constants.getTagNames()[tag]}</font>`
        return tag > Utils.cTAG_UNSET ? qsTr("Showing items by tag: ") + name : ""
    }

    spacing: 0

    onSearchChanged: printFromStart()
    onTagChanged: printFromStart()

    Connections {
        target: panel.cloudManager

        function onPrintChildren(id) {
            id === panel.shownId ? panel.printChildren(view.pPage) : panel.printFromStart()
            panel.shownId = id
        }

        function onReloadThumbnail(handle, path) {
            view.setPicture(handle, Constants.fileUrl(path))
        }

        function onCtrlChanged(pressed) {
            view.pCtrlPressed = pressed
        }
    }

    CloudTabBar { navigator: panel.navigator }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Constants.scaled(10)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Constants.scaled(14)
            spacing: Constants.scaled(10)

            RowLayout {
                spacing: Constants.scaled(8)

                ToolButtons {
                    pEntries: [
                        { name: qsTr("Home"), itemIcon: Constants.icon("home"), run: () => panel.navigator.goHome() },
                        { name: qsTr("Go to parent"), itemIcon: Constants.icon("parent"),
                          run: () => panel.navigator.goToParent() }
                    ]
                }

                PathField { objectName: "cloudPath"; pPath: panel.cloudManager.path }

                ToolButtons {
                    pEntries: [
                        { name: qsTr("Sync status"), itemIcon: Constants.icon("sync"),
                          run: () => panel.statusRequested() },
                        { name: qsTr("Filter"), itemIcon: Constants.icon("filter"), run: () => sortPopup.open() },
                        { name: qsTr("Tag filter"), itemIcon: Constants.icon("tag"), run: () => tagPopup.open() },
                        { name: qsTr("Options"), itemIcon: Constants.icon("options"),
                          run: () => panel.openOptionsPanel() }
                    ]
                }
            }

            LinkPanel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: panel.pOpenLink
                cloudManager: panel.cloudManager
                onDownloadRequested: link => panel.linkDownloadRequested(link)
                onSharedItemsRequested: panel.navigator.showSharedItems()
            }

            NodeView {
                id: view

                objectName: "cloudView"
                visible: !panel.pOpenLink
                pCaption: panel.tagCaption()
                pEmptyText: panel.shownType === Utils.cSECRETS_ROOT ? qsTr("Click here to open a new secret space...")
                                                                    : qsTr("Click here to show item options...")
                pAcceptsDrops: Boolean(panel.navigator.pCurrentNode.handle)
                               && ![Utils.cLINK_ROOT, Utils.cSHARED_ROOT].includes(panel.navigator.pContext.type)
                onPageRequested: page => panel.printChildren(page)
                onOptionsRequested: entries => panel.optionsRequested(entries)
                onEmptyClicked: panel.openOptionsPanel()
                onDropped: paths => panel.dropped(paths)
                onOpened: entry => entry.type === Utils.cFILE
                          ? panel.fileOpened(entry) : panel.navigator.goTo(panel.navigator.pCurrentRoot, entry.handle)

                CorvaneComboBox {
                    readonly property int driveType: panel.navigator.tab.driveType

                    objectName: "driveType"
                    implicitWidth: Constants.scaled(185)
                    implicitHeight: Constants.scaled(35)
                    visible: panel.shownType === Utils.cSHARED_DRIVES_ROOT
                    // In the order of the types' numbers.
                    pSelectorList: [{ name: qsTr("My drives") }, { name: qsTr("Shared with me") },
                                    { name: qsTr("Archived drives") }]
                    onDriveTypeChanged: {
                        select(driveType)
                        panel.shownId = ""
                    }
                    onPSelectorListChanged: select(driveType)
                    onActivatedSignal: panel.navigator.showDrives(currentIndex)
                }
            }
        }
    }

    SortPopup {
        id: sortPopup

        pOrder: panel.cloudManager.order
        onChosen: order => {
            panel.shownId = ""
            panel.cloudManager.setSortOrderType(order)
        }
    }

    TagFilterPopup {
        id: tagPopup

        pTag: panel.tag
        onChosen: tag => panel.navigator.pCurrentTag = tag
    }
}
