import QtQuick
import QtQuick.Layouts

// The users who may work in this account, and the invitation of another.
AccessPanel {
    id: panel

    required property var accountManager
    required property var loginManager
    property var contacts: []
    property bool pIsGuest
    // In the order of Utils.cRW_ACCESS and Utils.cRO_ACCESS, so that an index is a level.
    readonly property var accessLevels: [{ name: qsTr("Editor") }, { name: qsTr("Read only") }]
    readonly property int cCHANGE: 0
    readonly property int cREVOKE: 1
    readonly property int cREVOKE_OWN: 2

    signal contactsRequested()
    signal createContactRequested()

    function createJoinLink() {
        const account = invitee.pSelectedItem?.accountHandle
        if (account)
            accountManager.createJoinLinkByContact(account, level.currentIndex)
        else
            accountManager.createJoinLinkByEmail(invitee.pSelectorText, level.currentIndex)
    }

    objectName: "user"
    pTitle: qsTr("Granted accesses")
    pMainTitle: qsTr("Your user")
    pListTitle: qsTr("Users with access to the current account")
    pShowsList: !pIsGuest
    isMain: user => user.isAdmin
    buttonsOf: user => user.isAdmin ? [
        { opt: cREVOKE_OWN, name: qsTr("Revoke my own access"), itemIcon: Constants.icon("revoke"), danger: true,
          isVisible: pIsGuest }
    ] : [
        { opt: cCHANGE, name: qsTr("Change access"), itemIcon: Constants.icon("edit") },
        { opt: cREVOKE, name: qsTr("Revoke access"), itemIcon: Constants.icon("revoke"), danger: true }
    ]

    onChosen: (option, user) => {
        if (option === cCHANGE)
            return accessDrawer.show(user)
        busyHandle = user.handle
        if (option === cREVOKE)
            accountManager.revokeAccess(user.handle)
        else
            loginManager.revokeOwnAccess()
    }
    onVisibleChanged: {
        invitee.select(-1)
        linkPopup.close()
        accessDrawer.close()
    }

    titleButtons: [
        SecondButton {
            pText: qsTr("Contacts")
            pIconSource: Constants.icon("users")
            onClickedSignal: panel.contactsRequested()
        },
        SecondButton {
            pText: panel.narrow ? qsTr("Contact") : qsTr("Add contact")
            pIconSource: Constants.icon("add-contact")
            onClickedSignal: panel.createContactRequested()
        }
    ]

    Hint {
        text: panel.pIsGuest
              ? qsTr("You are currently logged as a guest in one of your associated accounts. In order to see the full list of users with access to this account, you must be logged in as the account administrator.")
              : qsTr("Enter an email address or select a contact to give access to this account")
    }

    GridLayout {
        visible: !panel.pIsGuest
        columns: 2
        rowSpacing: Constants.scaled(8)
        columnSpacing: Constants.scaled(8)

        CorvaneComboBox {
            id: invitee

            objectName: "invitee"
            Layout.fillWidth: true
            enabled: !pSelectedItem
            pSelectorList: panel.contacts
            pEditable: enabled
            pAutoselect: false
            pForceVisible: true
            // The box would keep the entries it has when the last contact goes.
            onPSelectorListChanged: if (pSelectorList.length === 0) model = []
        }

        CorvaneComboBox {
            id: level

            objectName: "inviteeLevel"
            implicitWidth: Constants.scaled(115)
            pSelectorList: panel.accessLevels
        }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Create join link")
            pEnabled: invitee.pSelectorText !== ""
            onClickedSignal: panel.createJoinLink()
        }

        SecondButton {
            Layout.preferredWidth: level.implicitWidth
            pText: qsTr("Reset")
            pEnabled: invitee.pSelectorText !== ""
            onClickedSignal: invitee.select(-1)
        }
    }

    Connections {
        target: panel.accountManager

        function onSendError() { panel.busyHandle = "" }

        function onUserPermissionsLoaded() {
            panel.pRows = Constants.rows(target.getUserPermissionsCount(), target.getUserPermission)
        }

        function onJoinLinkCreated(link, email) {
            linkPopup.email = email
            linkPopup.ask("", link)
        }
    }

    Connections {
        target: panel.loginManager

        function onLoggedInChanged() { if (!target.loggedIn) panel.pRows = [] }
    }

    CorvanePopup {
        id: linkPopup

        property string email

        pTitle: qsTr("Join link created")
        pText: qsTr("The access link has been successfully created. Share it with ") + Constants.escaped(email)
               + qsTr(" to give them access to your account.")
        pAcceptText: qsTr("Copy link")
        pCancelText: qsTr("Open link")
        pInteractive: false
        onAccept: panel.accountManager.copyToClipboard(pPopupFieldText)
        onCancel: Qt.openUrlExternally(pPopupFieldText)
    }

    ChangeAccessDrawer {
        id: accessDrawer

        accountManager: panel.accountManager
        pAccessLevels: panel.accessLevels
    }
}
