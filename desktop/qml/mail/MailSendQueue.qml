import QtQuick

// Sends one Velmo to its recipients in turn: there is one link session for all of them. A failure ends only that
// recipient's turn.
QtObject {
    id: queue

    required property var contactManager
    property bool pVelmoFinished: true
    property var waiting: []
    property var velmo: null

    // A Velmo has subject, message, replyInbox and paths.
    function send(links, newVelmo) {
        waiting = links
        velmo = newVelmo
        sendNext()
    }

    function sendNext() {
        pVelmoFinished = waiting.length === 0
        if (pVelmoFinished)
            velmo = null
        else
            contactManager.send(waiting.shift(), velmo.subject, velmo.message, velmo.replyInbox, velmo.paths)
    }

    readonly property Connections connections: Connections {
        target: queue.contactManager

        function onVelmoFinished() { queue.sendNext() }
    }
}
