import QtQuick

// All that is known of one entry of the account's log.
CorvanePopup {
    id: popup

    required property var cloudManager
    required property var userManager
    property var entry: null
    property string currentName
    property bool nameKnown: false
    property string user
    readonly property string extension: nameKnown && currentName.includes(".")
                                        ? ` (${currentName.split(".").pop().toUpperCase()})` : ""

    function show(logEntry) {
        entry = logEntry
        nameKnown = false
        currentName = entry.nodeHandle ? qsTr("Loading node...") : qsTr("Unknown node name")
        user = qsTr("Loading user...")
        open()
        userManager.getPublicUserInfo(entry.userHandle)
        if (entry.nodeHandle)
            cloudManager.getNodeNameByHandle(entry.nodeHandle)
    }

    pTitle: entry?.command ?? ""
    pText: !entry ? "" : [[qsTr("<br>Node name (at log date): "), entry.nodeName],
                          [qsTr("<br><br>Current node name: "), currentName],
                          [qsTr("<br><br>Type: "), Constants.getTypeName(entry.nodeType) + extension],
                          [qsTr("<br><br>Log date: "), entry.date],
                          [qsTr("<br><br>IP: "), entry.ip],
                          [qsTr("<br><br>User: "), user],
                          [qsTr("<br><br>Client: "), entry.userAgent]]
                         .map(([label, value]) => `${label}<b>${Constants.escaped(value)}</b>`).join("")
    pAcceptText: qsTr("Close")
    pShowCancelButton: false
    pInteractive: false

    Connections {
        target: popup.cloudManager

        function onNodeNameLoaded(name) {
            popup.currentName = name
            popup.nameKnown = true
        }
    }

    Connections {
        target: popup.userManager

        function onPublicUserInfoLoaded(email) { popup.user = email }
    }
}
