import QtQuick
import QtQuick.Layouts

// The drive: its roots on the left, and the shown folder in tabs.
Item {
    id: page

    required property var cloudManager
    required property var corvaneHeader
    required property var downloadDialog
    property int pAccessLevel: Utils.cRW_ACCESS
    property alias pAccount: gauge.pAccount

    signal sendError(string error)

    function showCloud() {
        navigator.goTo(Utils.cCLOUD_ROOT)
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
        navigator.clear()
        cloudPanel.printChildren(0)
    }

    onVisibleChanged: if (visible) resetTabs()

    CloudNavigator {
        id: navigator

        cloudManager: page.cloudManager
        searcher: page.corvaneHeader.pSearcher
    }

    Connections {
        target: page.corvaneHeader
        enabled: page.visible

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
            Layout.preferredWidth: Constants.scaled(page.width > Constants.scaled(900) ? 200 : 180)
            spacing: Constants.scaled(6)

            Repeater {
                model: navigator.pRootNodeList

                SidebarEntry {
                    required property var modelData

                    pText: modelData.name
                    pIconSource: Constants.icon(modelData.icon)
                    pActive: modelData.id === navigator.pCurrentRoot
                    onClickedSignal: navigator.goTo(modelData.id)
                    onRightClicked: if (pActive) cloudPanel.openRootOptions()
                }
            }

            Spacer {}

            StorageGauge { id: gauge }
        }

        CloudPanel {
            id: cloudPanel

            Layout.fillWidth: true
            Layout.fillHeight: true
            cloudManager: page.cloudManager
            navigator: navigator
            onOptionsRequested: entries => childDrawer.show(entries)
            onDropped: paths => uploadDialogs.upload(paths, navigator.pCurrentNode.handle)
        }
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
    }
}
