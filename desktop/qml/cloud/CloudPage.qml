import QtQuick
import QtQuick.Layouts

// The drive: its roots on the left, and the shown folder in tabs. Or, in its other mode, the local disk.
Item {
    id: page

    required property var cloudManager
    required property var corvaneHeader
    required property var downloadDialog
    required property var downloadKeyDialog
    property var pContacts: []
    property int pAccessLevel: Utils.cRW_ACCESS
    property bool pIsCloud: true
    property alias pAccount: gauge.pAccount

    signal sendError(string error)
    signal serviceRequested(int service)

    function showCloud() {
        navigator.goTo(Utils.cCLOUD_ROOT)
    }

    function showSync() {
        localNavigator.show()
    }

    function showBackup(handle) {
        navigator.goTo(Utils.cBACKUP_ROOT, handle)
    }

    // Gives the header back the search that it lost while another page was shown.
    function resetTabs() {
        corvaneHeader.pSearcher.text = navigator.tab.search
    }

    function clear() {
        childDrawer.close()
        syncStatusDrawer.close()
        localPanel.clear()
        navigator.clear()
        cloudPanel.printChildren(0)
    }

    onVisibleChanged: if (visible && pIsCloud) resetTabs()

    CloudNavigator {
        id: navigator

        cloudManager: page.cloudManager
        searcher: page.corvaneHeader.pSearcher
    }

    LocalNavigator {
        id: localNavigator

        cloudManager: page.cloudManager
        searcher: page.corvaneHeader.pSearcher
    }

    Connections {
        target: page.corvaneHeader
        enabled: page.visible && page.pIsCloud

        function onSearch(edited) {
            if (edited)
                navigator.changeTab({ search: navigator.searcher.text })
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)
        spacing: Constants.scaled(18)

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Constants.scaled(200)
            spacing: Constants.scaled(6)

            SegmentedSelector {
                objectName: "mode"
                Layout.fillWidth: true
                Layout.bottomMargin: Constants.scaled(6)
                pChoices: [{ id: Constants.cCLOUD, name: "Corvane" }, { id: Constants.cSYNC, name: qsTr("Local PC") }]
                pCurrentId: page.pIsCloud ? Constants.cCLOUD : Constants.cSYNC
                onChosen: service => page.serviceRequested(service)
            }

            LocalSidebar {
                visible: !page.pIsCloud
                navigator: localNavigator
                canWrite: page.pAccessLevel === Utils.cRW_ACCESS
            }

            Repeater {
                model: navigator.pRootNodeList

                SidebarEntry {
                    required property var modelData

                    visible: page.pIsCloud
                    pText: modelData.name
                    pIconSource: Constants.icon(modelData.icon)
                    pActive: modelData.id === navigator.pCurrentRoot
                    onClickedSignal: navigator.goTo(modelData.id)
                    onRightClicked: if (pActive) cloudPanel.openRootOptions()
                }
            }

            Spacer { visible: page.pIsCloud }

            StorageGauge { id: gauge }
        }

        CloudPanel {
            id: cloudPanel

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.pIsCloud
            cloudManager: page.cloudManager
            navigator: navigator
            onStatusRequested: syncStatusDrawer.open()
            onFileOpened: entry => {
                if ([Utils.cCLOUD_ROOT, Utils.cSHARED_DRIVES_ROOT, Utils.cSECRETS_ROOT].includes(navigator.pCurrentRoot))
                    editPopups.edit(entry.handle)
            }
            onOptionsRequested: entries => childDrawer.show(entries)
            onLinkDownloadRequested: link => page.downloadDialog.askForLink(link)
            onDropped: paths => uploadDialogs.upload(paths, navigator.pCurrentNode.handle)
        }

        LocalPanel {
            id: localPanel

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.pIsCloud
            navigator: localNavigator
            canWrite: page.pAccessLevel === Utils.cRW_ACCESS
            onStatusRequested: syncStatusDrawer.open()
        }
    }

    SyncStatusDrawer { id: syncStatusDrawer; cloudManager: page.cloudManager }

    EditPopups {
        id: editPopups

        cloudManager: page.cloudManager
        onSendError: error => page.sendError(error)
    }

    UploadDialogs {
        id: uploadDialogs

        cloudManager: page.cloudManager
        onSendError: error => page.sendError(error)
    }

    ChildDrawer {
        id: childDrawer

        cloudManager: page.cloudManager
        downloadDialog: page.downloadDialog
        uploadDialogs: uploadDialogs
        currentNode: navigator.pCurrentNode
        currentRoot: navigator.pCurrentRoot
        canWrite: page.pAccessLevel === Utils.cRW_ACCESS
        contacts: page.pContacts
        onRecoveryKeyRequested: space => {
            page.downloadKeyDialog.pNodeHandle = space.handle
            page.downloadKeyDialog.pNode = space
            page.downloadKeyDialog.open()
        }
    }
}
