import QtQuick
import QtQuick.Layouts

// What was downloaded, changed, moved and deleted in the account, page by page.
CorvaneDrawer {
    id: drawer

    required property var accountManager
    required property var cloudManager
    required property var userManager
    property bool loading: false
    readonly property var commandIcons: ({
        [Utils.cDOWM]: "download", [Utils.cRENM]: "edit", [Utils.cDENM]: "bin", [Utils.cMONM]: "move"
    })

    function loadPage(page) {
        loading = true
        accountManager.getAccountLog(page)
    }

    function shownOf(entry) {
        return { nodeName: entry.nodeName, nodeType: entry.nodeType, commandType: entry.commandType,
                 summary: entry.command + ": " + entry.date }
    }

    width: Constants.scaled(600)
    pTitle: qsTr("Account log")

    onAboutToShow: {
        logs.clear()
        loadPage(1)
    }
    onAboutToHide: eventPopup.close()

    // Rows are added and changed in place, so that the list stays where the user has scrolled it.
    ListModel { id: logs }

    Connections {
        target: drawer.accountManager

        function onLogLoaded(pendingItems) {
            while (logs.count < target.getLogSize())
                logs.append(drawer.shownOf(target.getLogItem(logs.count)))
            drawer.loading = pendingItems > 0
        }

        function onReplaceLog(idx, logItem, pendingItems) {
            if (idx < logs.count)
                logs.set(idx, drawer.shownOf(logItem))
            drawer.loading = pendingItems > 0
        }
    }

    Hint {
        text: qsTr("The account log is a security parameter that gives you traceability over the events and changes that happen in your account.")
    }

    TitleText { text: qsTr("Logs"); pSize: 14 }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        CorvaneList {
            objectName: "logList"
            anchors.fill: parent
            model: logs
            pEmptyText: qsTr("Nothing has been logged yet")

            delegate: ListRow {
                id: row

                required property int index
                required property string nodeName
                required property int nodeType
                required property int commandType
                required property string summary
                readonly property string commandIcon: drawer.commandIcons[commandType] ?? ""

                CorvanePicture {
                    pSize: 32
                    source: Constants.getMimeType(row.nodeType, row.nodeName)

                    TitleText {
                        anchors.centerIn: parent
                        visible: parent.source.toString() === Constants.picture("crvFileEmpty")
                        text: row.nodeName.split(".").pop().toUpperCase()
                        pSize: 7
                    }
                }

                TitleText {
                    Layout.fillWidth: true
                    text: row.nodeName.normalize("NFC") || qsTr("Unknown node name")
                    opacity: row.nodeName ? 1 : 0.25
                }

                BodyText { text: row.summary; pSize: 10; color: Constants.cMUTED_COLOR }
                CorvaneIcon { visible: row.commandIcon !== ""; source: visible ? Constants.icon(row.commandIcon) : "" }

                ButtonsGrid {
                    pButtonSize: Constants.scaled(30)
                    pButtonsList: [{ opt: 0, name: qsTr("Get log event information"), itemIcon: Constants.icon("info") }]
                    onClickedSignal: eventPopup.show(drawer.accountManager.getLogItem(row.index))
                }
            }
        }

        CorvaneLoader { objectName: "logLoader"; visible: drawer.loading }
    }

    CorvaneButton {
        Layout.fillWidth: true
        pText: qsTr("Load more logs")
        pEnabled: !drawer.loading
        // A page that failed or was empty is asked for again.
        onClickedSignal: drawer.loadPage(logs.count > 0 ? drawer.accountManager.getLogPage() + 1 : 1)
    }

    LogEventPopup {
        id: eventPopup

        cloudManager: drawer.cloudManager
        userManager: drawer.userManager
    }
}
