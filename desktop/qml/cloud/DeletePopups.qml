import QtQuick

// Confirms the deletion of the node drawer's selection, after asking about versions if it has any.
Item {
    id: popups

    required property var drawer
    // The entries that go with all their versions.
    property var byName: []

    function ask() {
        if (drawer.pNodeList.some(drawer.hasVersions))
            versionsPopup.open()
        else
            confirm([])
    }

    function confirm(entries) {
        byName = entries
        const count = entries.reduce((sum, entry) => sum + drawer.versionCount(entry) - 1, drawer.pNodeList.length)
        confirmPopup.pText = qsTr("Are you sure you want to remove %1 node(s)?").arg(count)
        confirmPopup.open()
    }

    function remove() {
        // The listing may have changed while the user was asked.
        const listed = byName.filter(drawer.hasVersions)
        const named = listed.map(entry => entry.handle)
        listed.forEach(entry => drawer.cloudManager.deleteNodesByName(entry.storedName))
        drawer.cloudManager.deleteNodes(drawer.handles.filter(handle => !named.includes(handle)))
        drawer.close()
    }

    CorvanePopup {
        id: versionsPopup

        pTitle: qsTr("Delete versions")
        pText: qsTr("Some items seem to contain multiple versions, what do you want to delete?")
        pAcceptText: qsTr("All versions")
        pCancelText: qsTr("Current version")
        onAccept: popups.confirm(popups.drawer.pNodeList.filter(popups.drawer.hasVersions))
        onCancel: Qt.callLater(popups.confirm, [])
    }

    CorvanePopup {
        id: confirmPopup

        pTitle: qsTr("Delete node")
        pAcceptText: qsTr("Delete")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: popups.remove()
    }
}
