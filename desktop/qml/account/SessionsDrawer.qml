import QtQuick
import QtQuick.Layouts

// The account's open and ended sessions.
CorvaneDrawer {
    id: drawer

    required property var accountManager
    property bool showsOpen: true
    property var pLoginSessions: []
    property var pLogoutSessions: []

    function load() {
        pLoginSessions = []
        pLogoutSessions = []
        if (showsOpen)
            accountManager.getLoginSessions()
        else
            accountManager.getLogoutSessions()
    }

    width: Constants.scaled(600)
    pTitle: qsTr("Sessions")

    onAboutToShow: load()
    onClosed: showsOpen = true

    Connections {
        target: drawer.accountManager

        function onLoginSessionsLoaded() {
            drawer.pLoginSessions = Constants.rows(target.getLoginSessionsCount(), target.getLoginSession)
        }

        function onLogoutSessionsLoaded() {
            drawer.pLogoutSessions = Constants.rows(target.getLogoutSessionsCount(), target.getLogoutSession)
        }
    }

    Hint { text: qsTr("Sessions is a log of logins and logouts that have occurred in your account.") }

    SegmentedSelector {
        id: selector

        objectName: "sessions"
        Layout.fillWidth: true
        pChoices: [{ id: true, name: qsTr("Login sessions") }, { id: false, name: qsTr("Logout sessions") }]
        pCurrentId: drawer.showsOpen
        onChosen: stillOpen => {
            drawer.showsOpen = stillOpen
            drawer.load()
        }
    }

    TitleText { text: selector.pChoices.find(choice => choice.id === drawer.showsOpen).name; pSize: 14 }

    CorvaneList {
        objectName: "sessionList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: drawer.showsOpen ? drawer.pLoginSessions : drawer.pLogoutSessions

        delegate: ListRow {
            id: row

            required property var modelData

            CorvaneIcon { source: Constants.icon(drawer.showsOpen ? "login" : "logout") }

            ColumnLayout {
                spacing: 0

                TitleText { text: row.modelData.creationDate }
                BodyText { Layout.fillWidth: true; text: row.modelData.userAgent; pSize: 10; color: Constants.cMUTED_COLOR }
            }

            BodyText { text: row.modelData.ip; pSize: 11 }
        }
    }
}
