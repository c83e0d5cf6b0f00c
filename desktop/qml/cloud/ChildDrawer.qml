import QtQuick
import QtQuick.Layouts

// The options of the selected nodes, of the shown folder, or of a root.
CorvaneDrawer {
    id: drawer

    required property var cloudManager
    required property var downloadDialog
    required property UploadDialogs uploadDialogs
    required property var currentNode
    required property int currentRoot
    // Whether the user may change the account's data.
    required property bool canWrite
    required property var contacts

    // Entries as CloudPanel builds them.
    property var pNodeList: []
    property var pContext: cloudManager.getContext()
    property bool pIsEditor: true
    property bool pArchived: false
    // Of a shared drive: its accounts and its links.
    property var pPermissions: []

    readonly property NodeSyncState sync: NodeSyncState { cloudManager: drawer.cloudManager }
    readonly property var node: pNodeList[0] ?? ({})
    readonly property var handles: pNodeList.map(entry => entry.handle)
    readonly property bool single: pNodeList.length === 1
    readonly property bool isDrive: single && node.type === Utils.cSHARED_DRIVE
    readonly property bool isOwnDrive: isDrive && !node.external && !pContext.isLink
    readonly property bool pShareByLinkVisible: isOwnDrive && canWrite && !pArchived
    readonly property bool pTaggingVisible: single && [Utils.cFILE, Utils.cFOLDER].includes(node.type) && pIsEditor
        && canWrite && ![Utils.cBACKUP_ROOT, Utils.cSHARED_ROOT].includes(pContext.type)
    readonly property var snapshotResults: ({
        [Utils.cE_SUCCESS]: qsTr("SUCCESS"),
        [Utils.cE_CANCELLED]: qsTr("CANCELLED"),
        [Utils.cE_IO]: qsTr("I/O ERROR"),
        [Utils.cE_INCOMPLETE]: qsTr("INCOMPLETE")
    })

    signal recoveryKeyRequested(var space)

    function show(entries) {
        pContext = cloudManager.getContext()
        pIsEditor = pContext.isEditor
        pArchived = pContext.isArchived || entries[0].archived
        sync.examine(entries)
        pNodeList = entries
        pPermissions = []
        if (isDrive)
            cloudManager.getSharedDrivePermissions(node.handle)
        tagSelector.select(node.tag ?? Utils.cTAG_UNSET)
        open()
    }

    function takePermissions() {
        pPermissions = Array.from({ length: cloudManager.getPermissionsCount() }, (_, i) => cloudManager.getPermission(i))
        // Of somebody else's drive, the service names only the user's own access.
        pIsEditor = isOwnDrive || pPermissions[pPermissions.length - 1]?.accessLevel === Utils.cRW_ACCESS
    }

    // How many files of the shown folder an entry stands for.
    function versionCount(entry) {
        const listed = entry.type === Utils.cFILE && entry.parentHandle === currentNode.handle
        return listed ? Math.max(1, cloudManager.getChildrenCountByName(entry.storedName)) : 1
    }

    function hasVersions(entry) {
        return versionCount(entry) > 1
    }

    width: Constants.scaled(350)
    pMargin: Constants.scaled(22)

    onClosed: pNodeList = []

    Connections {
        target: drawer.cloudManager

        function onPermissionsChanged() {
            if (drawer.isDrive)
                drawer.takePermissions()
        }

        // The rights in a shared drive arrive after its listing.
        function onContextChanged() {
            drawer.pContext = drawer.cloudManager.getContext()
            if (!drawer.isDrive)
                drawer.pIsEditor = drawer.pContext.isEditor
        }
    }

    SelectionSummary {
        readonly property bool isSnapshot: drawer.node.type === Utils.cSNAPSHOT

        pEntries: drawer.pNodeList
        pPreview: drawer.single ? drawer.cloudManager.getPreview(drawer.node.handle) : ""
        pBadge: (isSnapshot ? drawer.snapshotResults[drawer.node.status] : drawer.node.encryption) ?? ""
        pBadgeColor: isSnapshot && drawer.node.status !== Utils.cE_SUCCESS ? Constants.cDANGER_COLOR
                                                                           : Constants.cPRIMARY_COLOR
    }

    Paragraph {
        visible: text !== ""
        text: drawer.sync.caption
        pSize: 10
        color: Constants.cPRIMARY_COLOR
        horizontalAlignment: Text.AlignHCenter
    }

    ActionGrid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Constants.scaled(12)
        pActions: rules.offered.map(name => actions.table[name] ?? sharing.table[name]).filter(action => action)
    }

    TitleText { Layout.topMargin: Constants.scaled(8); visible: drawer.pTaggingVisible; text: qsTr("Tagging") }

    CorvaneComboBox {
        id: tagSelector

        objectName: "tagSelector"
        Layout.fillWidth: true
        visible: drawer.pTaggingVisible
        pSelectorList: Constants.getTagNames().map(name => ({ name, image: Constants.icon("tag") }))
        onActivatedSignal: drawer.cloudManager.setNodeTag(drawer.node.handle, currentIndex)
    }

    CollaborationLinks {
        visible: drawer.pShareByLinkVisible
        drawer: drawer
        onShareRequested: link => sharing.showLink(link)
    }

    Spacer {
        SharingActions { id: sharing; drawer: drawer; closing: actions.closing }
        NodeActionRules { id: rules; drawer: drawer }
        NodeActions { id: actions; drawer: drawer }
    }
}
