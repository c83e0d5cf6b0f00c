import QtQuick

// Which actions fit the node drawer's selection, by their names in NodeActions. In a rule, "+" marks what only a
// user with write access is offered.
QtObject {
    required property var drawer
    readonly property var context: drawer.pContext
    readonly property bool editable: drawer.pIsEditor && drawer.canWrite

    readonly property var offered: (drawer.pNodeList.length === 0 ? "" : rule()).split(" ")
        .filter(name => drawer.canWrite || !name.startsWith("+")).map(name => name.replace("+", ""))

    function rule() {
        if (!drawer.sync.isKnown)
            return ""
        if (context.type === Utils.cLINK_ROOT)
            return drawer.node.handle ? "download" : ""
        return drawer.single ? forOne() : forSeveral()
    }

    function forOne() {
        switch (drawer.node.type) {
        case Utils.cFILE: return forFile()
        case Utils.cFOLDER: return forFolder()
        case Utils.cSHARED_DRIVE: return forSharedDrive()
        case Utils.cSECRET: return "+createFolder +uploadFiles +uploadFolder download recoveryKey +delete close"
        case Utils.cDEVICE: return "+renameDevice download +delete"
        case Utils.cBACKUP:
        case Utils.cSNAPSHOT: return "download +delete"
        case Utils.cSHARE: return "download +share +delete"
        case Utils.cCLOUD_ROOT: return "+createFolder +uploadFiles +uploadFolder download"
        case Utils.cSHARED_DRIVES_ROOT: return "+createSharedDrive"
        case Utils.cSECRETS_ROOT: return "+createSecret openSecret closeAll"
        case Utils.cRUBBISH_ROOT: return "download +emptyBin"
        default: return ""
        }
    }

    function forFile() {
        if (context.type === Utils.cSHARED_ROOT)
            return "download"
        if (!editable)
            return "versions download verifyHash"
        if (context.isLink)
            return "versions download rename move copy verifyHash delete"
        if (context.type === Utils.cBACKUP_ROOT)
            return "download share"
        if (context.type === Utils.cRUBBISH_ROOT)
            return "versions download share recover verifyHash delete"
        if (drawer.pArchived)
            return "versions download share verifyHash delete"
        if (drawer.sync.pHasWatchedNodes)
            return "download shareLink verifyHash"
        return "versions download share rename move copy verifyHash delete"
    }

    function forFolder() {
        if (context.type === Utils.cSHARED_ROOT || !editable)
            return "download"
        if (context.isLink)
            return "download upload createFolder rename move copy delete"
        if (context.type === Utils.cBACKUP_ROOT)
            return "download share"
        if (context.type === Utils.cRUBBISH_ROOT)
            return "download share recover delete"
        if (drawer.pArchived)
            return "download share delete"
        if (drawer.sync.localPath)
            return "unsync download move copy shareLink rename delete"
        if (drawer.sync.isExternal)
            return "download shareLink delete"
        if (drawer.sync.pHasWatchedNodes)
            return "download shareLink"
        return "download upload createFolder share rename move copy delete"
    }

    function forSharedDrive() {
        if (context.isLink)
            return editable ? "download upload createFolder" : "download"
        if (!editable)
            return "meeting download +delete"
        if (drawer.pArchived)
            return "unarchive download delete"
        return drawer.node.external ? "meeting download upload createFolder rename delete"
                                    : "permissions meeting download upload create rename nest archive"
    }

    function holds(...types) {
        return drawer.pNodeList.some(entry => types.includes(entry.type))
    }

    function forSeveral() {
        if (holds(Utils.cSHARED_DRIVE))
            return forSeveralWithDrives(!holds(Utils.cFILE, Utils.cFOLDER))
        if (holds(Utils.cSECRET))
            return "download close +delete"
        if (holds(Utils.cDEVICE, Utils.cBACKUP, Utils.cSNAPSHOT, Utils.cSHARE))
            return "download +delete"
        if ([Utils.cSHARED_ROOT, Utils.cBACKUP_ROOT].includes(context.type))
            return "download"
        if (context.type === Utils.cRUBBISH_ROOT)
            return "download +recover +delete"
        if (drawer.pArchived)
            return "download +delete"
        return editable && !drawer.sync.pHasWatchedNodes ? "download move copy delete" : "download"
    }

    function forSeveralWithDrives(onlyDrives) {
        if (drawer.pArchived)
            return onlyDrives ? "download +unarchive +delete" : "download +delete"
        return onlyDrives && editable ? "download nest archive" : "download"
    }
}
