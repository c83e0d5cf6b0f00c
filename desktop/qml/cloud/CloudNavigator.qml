import QtQuick

// Where the cloud page is: its roots, its tabs, and the ways from one folder to another.
QtObject {
    id: navigator

    required property var cloudManager
    // The header's search field.
    required property var searcher

    // A root that is no node has open, which shows its view.
    readonly property var pRootNodeList: [
        { id: Utils.cCLOUD_ROOT, name: qsTr("Cloud Drive"), icon: "cloud" },
        { id: Utils.cSHARED_DRIVES_ROOT, name: qsTr("Shared Drives"), icon: "users",
          open: () => cloudManager.getSharedDrives(tab.driveType) },
        { id: Utils.cSECRETS_ROOT, name: qsTr("Secret Spaces"), icon: "lock", open: () => cloudManager.getOpenSecrets() },
        { id: Utils.cBACKUP_ROOT, name: qsTr("Backups"), icon: "backup" },
        { id: Utils.cLINK_ROOT, name: qsTr("Corvane Link"), icon: "link",
          open: () => cloudManager.setupLinkAsCurrentNode() },
        { id: Utils.cRUBBISH_ROOT, name: qsTr("Recycle Bin"), icon: "bin" }
    ]

    // A tab without a handle shows its root. Below the link root it shows the open link, unless it has gone to the
    // user's own shared items.
    property var pTabs: [newTab(Utils.cCLOUD_ROOT)]
    property int pCurrentTab: 0
    readonly property var tab: pTabs[pCurrentTab] ?? pTabs[0]
    readonly property int pCurrentRoot: tab.root
    property var pCurrentNode: cloudManager.getCurrentNode()
    property var pContext: cloudManager.getContext()
    property int pCurrentTag: -1

    readonly property Connections managerSignals: Connections {
        target: navigator.cloudManager

        function onSetupCurrentNode() {
            const node = navigator.cloudManager.getCurrentNode()
            navigator.pCurrentNode = node
            navigator.pContext = navigator.cloudManager.getContext()
            navigator.changeTab({ handle: node.handle, name: node.name })
            if (navigator.rootEntry(node.type)?.open)
                navigator.changeTab({ root: node.type })
        }

        function onContextChanged() {
            navigator.pContext = navigator.cloudManager.getContext()
        }

        function onLinkOpened() {
            navigator.changeTab({ root: Utils.cLINK_ROOT, inSharedItems: false })
        }

        function onHomeRequested() {
            navigator.goHome()
        }
    }

    function rootEntry(root) {
        return pRootNodeList.find(entry => entry.id === root)
    }

    function newTab(root) {
        return { root, handle: "", name: "", search: "", driveType: Utils.cSD_INTERNAL, inSharedItems: false }
    }

    function changeTab(changes) {
        pTabs = pTabs.map((other, index) => index === pCurrentTab ? Object.assign({}, other, changes) : other)
    }

    function getChildrenByCurrentTab() {
        searcher.text = tab.search
        cloudManager.setupContextLink(tab.root === Utils.cLINK_ROOT && !tab.inSharedItems)
        if (tab.handle)
            cloudManager.getChildren(tab.handle, cloudManager.order)
        else if (rootEntry(tab.root).open)
            rootEntry(tab.root).open()
        else
            cloudManager.getChildrenByRootType(tab.root)
    }

    // Shows a folder that lies in a root or, without a handle, the root itself.
    function goTo(root, handle) {
        if (!handle || root !== pCurrentRoot)
            pCurrentTag = -1
        changeTab({ root, handle: handle ?? "", search: "", inSharedItems: Boolean(handle) && tab.inSharedItems })
        getChildrenByCurrentTab()
    }

    function goHome() {
        goTo(pCurrentRoot)
    }

    function showDrives(driveType) {
        changeTab({ driveType })
        goTo(Utils.cSHARED_DRIVES_ROOT)
    }

    function showSharedItems() {
        changeTab({ inSharedItems: true })
        cloudManager.getSharedItems()
    }

    function goToParent() {
        if (Number(pCurrentNode.parentHandle) > 0)
            goTo(pCurrentRoot, pCurrentNode.parentHandle)
        else
            goHome()
    }

    function selectTab(index) {
        pCurrentTab = index
        getChildrenByCurrentTab()
    }

    function addTab() {
        pTabs = pTabs.concat([Object.assign(newTab(pCurrentRoot), { driveType: tab.driveType })])
        selectTab(pTabs.length - 1)
    }

    function closeTab(index) {
        const stays = index < pCurrentTab ? pCurrentTab - 1 : index === pCurrentTab ? 0 : pCurrentTab
        pTabs = pTabs.filter((other, position) => position !== index)
        selectTab(stays)
    }

    function clear() {
        pCurrentTab = 0
        pTabs = [newTab(Utils.cCLOUD_ROOT)]
        pCurrentNode = cloudManager.getCurrentNode()
    }
}
