import QtQuick

// Where the user is in the secure mail, and what is listed there. Searching filters the rows that are loaded.
QtObject {
    id: browser

    required property var contactManager
    required property var contacts
    property string search

    readonly property int cRECEIVED: 0
    readonly property int cSENT: 1
    readonly property int cINBOXES: 2
    readonly property int cCONTACTS: 3
    readonly property var sections: [
        { name: qsTr("Received"), icon: "mail" },
        { name: qsTr("Sent"), icon: "send" },
        { name: qsTr("Inboxes"), icon: "inbox" },
        { name: qsTr("Contacts"), icon: "users" }
    ]

    property int section: cRECEIVED
    // What has been opened in the section: an inbox, a contact, or a contact and one of its outboxes.
    property var path: []
    readonly property var opened: path[path.length - 1] ?? null
    readonly property string title: opened ? opened.name : sections[section].name
    readonly property bool showsThreads: section === cRECEIVED || section === cSENT
    readonly property bool showsReceived: section === cRECEIVED || opened?.type === Utils.cINBOX
    readonly property int listedType: opened ? (opened.type === Utils.cCONTACT ? Utils.cOUTBOX : Utils.cRECORD)
        : showsThreads ? Utils.cRECORD : section === cINBOXES ? Utils.cINBOX : Utils.cCONTACT
    property bool onlyUnread: false

    // The manager's rows.
    property var inboxes: []
    property var outboxes: []
    property var allOutboxes: []
    property var received: []
    property var sent: []
    property int unreadCount: 0
    // By handle, the statuses that were set since the records were loaded.
    property var marks: ({})

    // The chosen row, and for a record what is read with it.
    property var current: null
    property var thread: []
    property bool available: true

    readonly property var entries: {
        switch (listedType) {
        case Utils.cCONTACT: return matching(contacts, ["name"])
        case Utils.cINBOX: return matching(inboxes, ["name", "description"])
        case Utils.cOUTBOX: return matching(outboxes, ["name", "description"])
        }
        const records = showsReceived ? matching(received, ["subject", "sender", "message"])
                                      : matching(sent, ["subject", "receiver", "message"])
        const listed = showsThreads ? firstOfEachThread(records) : records
        return onlyUnread ? listed.filter(record => isUnread(record) || isCurrent(record)) : listed
    }

    signal moved()

    function matching(rows, fields) {
        const text = search.toLowerCase()
        const inside = opened ? rows.filter(row => row.parentHandle === opened.handle) : rows
        return text ? inside.filter(row => fields.some(field => row[field].toLowerCase().includes(text))) : inside
    }

    function firstOfEachThread(records) {
        const seen = new Set()
        return records.filter(record => !record.replyToInbox
                              || !seen.has(record.replyToInbox) && seen.add(record.replyToInbox))
    }

    function isCurrent(row) {
        return row.handle === current?.handle
    }

    function isUnread(record) {
        return (marks[record.handle] ?? record.status) === Utils.cUNREAD
    }

    function threadKey(record) {
        return showsThreads ? record.replyToInbox : ""
    }

    function threadCount(record) {
        // Naming the lists makes a binding count again when either has been loaded.
        return received.length + sent.length > 0 ? contactManager.getRecordsCount(threadKey(record)) : 0
    }

    function goTo(newSection, newPath) {
        current = null
        onlyUnread = false
        path = []
        section = newSection
        path = newPath ?? []
        moved()
        reload()
    }

    function enter(row) {
        if (row.type !== Utils.cRECORD)
            goTo(section, path.concat([row]))
    }

    function goBack() {
        goTo(section, path.slice(0, -1))
    }

    function reloadAll() {
        contactManager.getContacts(true)
    }

    function reload() {
        switch (opened?.type) {
        case Utils.cINBOX: return contactManager.getReceivedRecordsOnInbox(opened.handle)
        case Utils.cOUTBOX: return contactManager.getSentRecordsToOutbox(opened.handle)
        case Utils.cCONTACT: return contactManager.getOutboxesForContact(opened.handle)
        }
        if (section === cINBOXES)
            contactManager.getInboxes()
        else
            contactManager.getContacts(showsThreads)
    }

    function choose(row) {
        current = row
        available = true
        if (row.type === Utils.cOUTBOX)
            contactManager.getInboxInfo(row.link, true)
        if (row.type !== Utils.cRECORD)
            return
        if (threadKey(row))
            contactManager.getRecordsByThread(row.replyToInbox)
        else
            thread = [row]
        if (row.external)
            mark(Utils.cREAD)
    }

    function mark(status) {
        const key = threadKey(current)
        const changed = Object.assign({}, marks)
        for (const record of key ? thread : [current]) {
            if (record.external)
                changed[record.handle] = status
        }
        marks = changed
        contactManager.setRecordStatus(current.handle, status, key)
    }

    function clear() {
        current = null
        onlyUnread = false
        path = []
        section = cRECEIVED
        inboxes = outboxes = allOutboxes = received = sent = thread = []
        unreadCount = 0
    }

    function takeReceived() {
        received = Constants.rows(contactManager.getReceivedRecordsCount(), i => contactManager.getReceivedRecord(i))
        marks = {}
    }

    function takeSent() {
        sent = Constants.rows(contactManager.getSentRecordsCount(), i => contactManager.getSentRecord(i))
    }

    readonly property Connections connections: Connections {
        target: browser.contactManager

        function onReloadContacts() {
            if (browser.section !== browser.cCONTACTS)
                browser.current = null
        }

        function onReloadInboxes() {
            browser.inboxes = Constants.rows(target.getInboxesCount(), i => target.getInbox(i))
        }

        function onReloadOutboxes() {
            browser.outboxes = Constants.rows(target.getOutboxesCount(), i => target.getOutbox(i))
            browser.allOutboxes = Constants.rows(target.getAllOutboxesCount(), i => target.getAllOutbox(i))
        }

        function onReloadReceivedRecords() {
            browser.takeReceived()
            browser.unreadCount = browser.received.filter(record => record.status === Utils.cUNREAD).length
        }

        function onReloadRecordsByThread() {
            browser.thread = Constants.rows(target.getRecordsByThreadCount(), i => target.getRecordByThread(i))
        }

        function onNodeChanged() {
            browser.current = null
            browser.reload()
        }

        function onReloadReceivedRecordsOnInbox() { browser.takeReceived() }
        function onReloadSentRecords() { browser.takeSent() }
        function onReloadSentRecordsToOutbox() { browser.takeSent() }
        function onReloadWriteDrawer() { browser.reloadAll() }
        function onUpdateUnreadCount(counter) { browser.unreadCount = counter }
        function onAvailabilityChecked(available) { browser.available = available }
    }
}
