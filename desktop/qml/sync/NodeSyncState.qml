import QtQuick

// What synchronisation has to do with the node drawer's selection.
QtObject {
    id: state

    required property var cloudManager
    // Set for a single folder that is synchronised from this computer.
    property string localPath
    property bool isExternal: false
    // Whether the selection lies inside a synchronised folder, where only the local disk may change it.
    property bool pHasWatchedNodes: false
    property bool isKnown: true
    readonly property string caption: localPath || (isExternal ? qsTr("External sync") : "")

    readonly property Connections managerSignals: Connections {
        target: state.cloudManager
        enabled: !state.isKnown

        function onIsSyncNodeLoaded(isSync) {
            state.pHasWatchedNodes = isSync
            state.isKnown = true
        }
    }

    function examine(entries) {
        const single = entries.length === 1
        localPath = single ? cloudManager.getLocalPathById(entries[0].handle ?? "") : ""
        isExternal = single && !localPath && Boolean(entries[0].isSynced)
        pHasWatchedNodes = false
        // A selection has one parent.
        const child = entries.find(entry => [Utils.cFILE, Utils.cFOLDER].includes(entry.type))
        isKnown = !child
        if (child)
            cloudManager.isSyncNode(child.parentHandle)
    }
}
