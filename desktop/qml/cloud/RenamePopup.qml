import QtQuick

// Renames the node drawer's node: a device, a folder, or a file with all its versions.
CorvanePopup {
    required property var drawer
    readonly property var node: drawer.node
    readonly property bool isDevice: node.type === Utils.cDEVICE

    function keepingExtension(name) {
        const dot = node.name.lastIndexOf(".")
        return node.type === Utils.cFILE && dot > 0 && !name.includes(".") ? name + node.name.slice(dot) : name
    }

    pTitle: isDevice ? qsTr("Rename device") : qsTr("Rename node")
    pText: isDevice ? qsTr("Write a new name for your device.") : qsTr("Write a new name for your node.")
    pAcceptText: qsTr("Rename")
    onAccept: {
        if (!pPopupFieldText)
            return
        const name = keepingExtension(pPopupFieldText)
        if (isDevice)
            drawer.cloudManager.renameDevice(node.handle, name)
        else if (drawer.hasVersions(node))
            drawer.cloudManager.renameNodesByName(node.storedName, name)
        else
            drawer.cloudManager.rename([node.handle], name)
        drawer.close()
    }
}
