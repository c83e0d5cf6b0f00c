import QtQuick

// The accounts that the user may work in, beside the users who may work in this account.
Item {
    id: page

    required property var accountManager
    required property var loginManager
    required property var userManager
    required property var pAccount
    required property var pUser
    property var contacts: []
    property string pSearchText

    signal contactsRequested()
    signal createContactRequested()

    onVisibleChanged: {
        if (visible && loginManager.loggedIn) {
            userManager.getAccountPermissions()
            accountManager.getUserPermissions()
        }
    }

    EvenRow {
        anchors.fill: parent
        anchors.margins: Constants.scaled(25)
        spacing: Constants.scaled(20)

        MyAccountsPanel {
            loginManager: page.loginManager
            userManager: page.userManager
            pAccount: page.pAccount
            pSearchText: page.pSearchText
        }

        GrantedAccessPanel {
            accountManager: page.accountManager
            loginManager: page.loginManager
            contacts: page.contacts
            pIsGuest: page.pAccount.email !== page.pUser.email
            pSearchText: page.pSearchText
            onContactsRequested: page.contactsRequested()
            onCreateContactRequested: page.createContactRequested()
        }
    }
}
