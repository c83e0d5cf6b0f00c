import QtQuick

// Sends one Velmo to its recipients in turn: there is one link session for all of them. A failure ends only that
// recipient's turn.
QtObject {
    id: queue

    required property var contactManager
    property bool pVelmoFinished: true
    property var waiting: []
    property var velmo: null
    property int undelivered

    // Some recipient did not get it.
    signal failed(var velmo)

    // A Velmo has subject, message, replyInbox, paths, and the thread that it answers.
    function send(links, newVelmo) {
        waiting = links
        undelivered = links.length
        velmo = newVelmo
        sendNext()
    }

    function sendNext() {
        pVelmoFinished = waiting.length === 0
        if (!pVelmoFinished)
            return contactManager.send(waiting.shift(), velmo.subject, velmo.message, velmo.replyInbox, velmo.paths)
        if (velmo && undelivered > 0)
            failed(velmo)
        velmo = null
    }

    function clear() {
        if (!pVelmoFinished)
            contactManager.orphanVelmo()
        waiting = []
        velmo = null
    }

    readonly property Connections connections: Connections {
        target: queue.contactManager

        function onVelmoDelivered() { --queue.undelivered }
        function onVelmoFinished() { queue.sendNext() }
    }
}
