import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.corvane.cloudManager 1.0
import com.corvane.accountManager 1.0
import com.corvane.backupManager 1.0
import com.corvane.contactManager 1.0
import com.corvane.deployment 1.0
import com.corvane.loginManager 1.0
import com.corvane.transfersManager 1.0
import com.corvane.userManager 1.0

// The program's one window: the managers, the frame around the pages, and what several pages open.
ApplicationWindow {
    id: window

    readonly property bool pIsLogged: loginManager.loggedIn
    readonly property bool pIsBusy: loginManager.loading
                                    || userManager.loading
                                    || contactManager.loading && pService === Constants.cVELMO
                                    || cloudManager.loading && pService === Constants.cCLOUD
    // Nobody knows how long the service will be away, so that is not waited for under the cover.
    readonly property bool pIsLoading: pIsBusy && !loginManager.offline
    property int pService: Constants.cBACKUP
    property int pCurrentMenuIndex: Constants.cSERVICE_PAGE
    // An AccountType, which is empty until the account manager has answered.
    property var pAccount: accountManager.getAccount()
    // A UserType, likewise.
    property var pUser: userManager.getUser()
    readonly property int pAccessLevel: pAccount.accessLevel
    readonly property string pAccountLink: pAccount.link
    readonly property string pAccountHandle: pAccountLink.split("/").pop()
    property var pContacts: []

    function sendMessage(message) {
        banner.add(message.normalize(), false)
    }

    function sendError(error) {
        banner.add(error.normalize(), true)
    }

    function showPage(index) {
        corvaneHeader.pSearcher.clear()
        pCurrentMenuIndex = index
        if (index === Constants.cACCOUNTS_PAGE)
            contactManager.getContacts()
    }

    function showService(service) {
        pService = service
        showPage(Constants.cSERVICE_PAGE)
        if (service === Constants.cDROVELINK)
            drovelinkPage.pRun = true
        if (service === Constants.cCLOUD)
            cloudPage.showCloud()
        if (service === Constants.cSYNC)
            cloudPage.showSync()
        if (service === Constants.cVELMO)
            velmoBanner.refresh()
    }

    function browseBackup(handle) {
        pService = Constants.cCLOUD
        showPage(Constants.cSERVICE_PAGE)
        cloudPage.showBackup(handle)
    }

    function enterAccount() {
        userManager.getUserInfo()
        accountManager.getAccountInfo(true, false)
        accountManager.getUserPermissions()
        userManager.getAccountPermissions()
        cloudManager.setupSync()
        contactManager.getContacts()
        if (pService !== Constants.cBACKUP)
            showService(Constants.cBACKUP)
    }

    function leaveAccount() {
        transfersManager.clear()
        accountManager.clear()
        userManager.clear()
        backupManager.clear()
        contactManager.clearAll()
        pContacts = []
        velmoPage.clear()
        cloudManager.clear()
        cloudPage.clear()
        pAccount = accountManager.getAccount()
        pUser = userManager.getUser()
        corvaneHeader.pSearcher.clear()
        corvaneHeader.pLastPing = ""
    }

    width: Screen.width * 0.8
    height: Screen.height * 0.8
    minimumWidth: Constants.scaled(800)
    minimumHeight: Constants.scaled(640)
    visible: true
    title: Deployment.organisationName
    color: Constants.cBG_COLOR

    onPIsLoggedChanged: if (!pIsLogged) Constants.accountLeft()

    // Managers

    // The first, since it chooses the language.
    LoginManager {
        id: loginManager

        onLoggedInChanged: loginManager.loggedIn ? window.enterAccount() : window.leaveAccount()
        onSendPingStatus: timestamp => corvaneHeader.pLastPing = timestamp
    }

    AccountManager {
        id: accountManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onContactsChanged: contactManager.getContacts()
        onAccountInfoLoaded: window.pAccount = accountManager.getAccount()
    }

    BackupManager {
        id: backupManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onShowShutdownAlert: {
            // The countdown can only be cancelled if it is seen.
            if (!window.visible || window.visibility === Window.Minimized)
                window.showNormal()
            window.raise()
        }
    }

    TransfersManager {
        id: transfersManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onAccumulatedValuesChanged: ratio => corvaneMenu.pTransfersRatio = ratio || 0
    }

    UserManager {
        id: userManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onUserInfoLoaded: window.pUser = userManager.getUser()
        onToggleMfa: window.pUser = userManager.getUser()
    }

    CloudManager {
        id: cloudManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onSetLoaderText: text => loader.changeLoaderText(text)
        onForceLogout: loginManager.logout()
        onContactsChanged: contactManager.getContacts()
    }

    ContactManager {
        id: contactManager

        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
        onSetLoaderText: text => loader.changeLoaderText(text)
        onReloadContacts: window.pContacts = Constants.rows(contactManager.getContactsCount(),
                                                            i => contactManager.getContact(i))
    }

    // Pages

    // A page that is not shown is not enabled either, so that it cannot hold the keyboard focus: Qt moves the
    // focus away from a disabled item, while a hidden one keeps it and takes what is typed.
    LoginItem {
        anchors.fill: parent
        visible: !window.pIsLogged
        enabled: visible
        accountManager: accountManager
        loginManager: loginManager
        onSendError: error => window.sendError(error)
        onSendMessage: message => window.sendMessage(message)
    }

    // It holds the focus whenever no control of the page shown has it, so keys reach nothing else.
    FocusScope {
        anchors.fill: parent
        visible: window.pIsLogged
        enabled: visible

        onVisibleChanged: if (visible) forceActiveFocus()

        StackLayout {
            anchors.fill: parent
            anchors.leftMargin: Constants.cMENU_WIDTH
            anchors.topMargin: Constants.cHEADER_HEIGHT
            currentIndex: window.pCurrentMenuIndex

            // The service's page
            Item {
                BackupsPage {
                    anchors.fill: parent
                    visible: window.pService === Constants.cBACKUP
                    enabled: visible
                    backupManager: backupManager
                    userManager: userManager
                    cloudManager: cloudManager
                    corvaneHeader: corvaneHeader
                    reportDialog: getReportDialog
                    isLogged: window.pIsLogged
                    pAccessLevel: window.pAccessLevel
                    onGoToBrowser: handle => window.browseBackup(handle)
                }

                CloudPage {
                    id: cloudPage

                    anchors.fill: parent
                    pContacts: window.pContacts
                    visible: window.pService === Constants.cCLOUD || window.pService === Constants.cSYNC
                    enabled: visible
                    pIsCloud: window.pService !== Constants.cSYNC
                    onServiceRequested: service => window.showService(service)
                    cloudManager: cloudManager
                    corvaneHeader: corvaneHeader
                    downloadDialog: downloadDialog
                    downloadKeyDialog: downloadKeyDialog
                    pAccount: window.pAccount
                    pAccessLevel: window.pAccessLevel
                    onSendError: error => window.sendError(error)
                }

                VelmoPage {
                    id: velmoPage

                    anchors.fill: parent
                    visible: window.pService === Constants.cVELMO
                    enabled: visible
                    contactManager: contactManager
                    cloudManager: cloudManager
                    corvaneHeader: corvaneHeader
                    downloadDialog: downloadDialog
                    createOutboxDrawer: createOutboxDrawer
                    createContactDrawer: createContactDrawer
                    contacts: window.pContacts
                    pAccount: window.pAccount
                    onSendError: error => window.sendError(error)
                }

                DrovelinkPage {
                    id: drovelinkPage

                    anchors.fill: parent
                    visible: window.pService === Constants.cDROVELINK
                    enabled: visible
                }
            }

            TransfersPage {
                enabled: visible
                transfersManager: transfersManager
                corvaneHeader: corvaneHeader
            }

            AccountsPage {
                enabled: visible
                accountManager: accountManager
                loginManager: loginManager
                userManager: userManager
                pAccount: window.pAccount
                pUser: window.pUser
                contacts: window.pContacts
                pSearchText: corvaneHeader.pSearcher.text
                onContactsRequested: contactsDrawer.open()
                onCreateContactRequested: createContactDrawer.open()
            }

            SettingsPage {
                enabled: visible
                accountManager: accountManager
                cloudManager: cloudManager
                loginManager: loginManager
                userManager: userManager
                downloadKeyDialog: downloadKeyDialog
                pAccount: window.pAccount
                pUser: window.pUser
                onSendError: error => window.sendError(error)
            }
        }

        CorvaneHeader {
            id: corvaneHeader

            pTitle: qsTr("Search...")
            pAccountName: window.pAccount.name
            pAccountHandle: window.pAccountHandle
            pUserName: [window.pUser.firstName, window.pUser.lastName].filter(name => name).join(" ")
            pUserEmail: window.pUser.email
            pRatio: window.pAccount.ratio
            onContactsRequested: contactsDrawer.open()
            onOutboxRequested: createOutboxDrawer.open()
            onShareRequested: accountPopups.shareAccount(window.pAccountLink)
            onRecoveryKeyRequested: accountPopups.askForRecoveryKey()
            onGoToSettings: window.showPage(Constants.cSETTINGS_PAGE)
        }

        CorvaneMenu {
            id: corvaneMenu

            pService: serviceDrawer.allServices[window.pService]
            pCurrentIndex: window.pCurrentMenuIndex
            onServicesRequested: serviceDrawer.open()
            onPageChosen: index => window.showPage(index)
            onLogoutRequested: sessionPopups.askToLogout()
        }
    }

    CorvaneLoader {
        id: loader

        objectName: "loadingCover"
        visible: window.pIsLoading
        pDelayed: window.pIsLogged
    }

    VelmoEventBanner {
        id: velmoBanner

        visible: window.pIsLogged && window.pService === Constants.cVELMO
        contactManager: contactManager
    }

    MessageBanner {
        id: banner

        objectName: "banner"
    }

    // Dialogs, popups and drawers

    SessionPopups {
        id: sessionPopups

        loginManager: loginManager
        onRecoveryKeyRequested: downloadKeyDialog.openForAccount()
    }

    AccountPopups {
        id: accountPopups

        accountManager: accountManager
        loginManager: loginManager
        downloadKeyDialog: downloadKeyDialog
    }

    RecoveryKeyDialog {
        id: downloadKeyDialog

        cloudManager: cloudManager
        pAccount: window.pAccount
        pUser: window.pUser
    }

    UpdateDrawers { loginManager: loginManager }

    DownloadDialog { id: downloadDialog; cloudManager: cloudManager }

    ReportDialog { id: getReportDialog; backupManager: backupManager; userManager: userManager }

    ShutdownPopup { backupManager: backupManager }

    ContactsDrawer {
        id: contactsDrawer

        contacts: window.pContacts
        onCreateRequested: createContactDrawer.open()
        onRemoveRequested: handle => accountManager.removeContact(handle)
    }

    CreateContactDrawer {
        id: createContactDrawer

        accountLink: window.pAccountLink
        onContactEntered: (link, name) => accountManager.addContact(link, name)
        onCopyRequested: text => cloudManager.copyToClipboard(text)
        onSendError: error => window.sendError(error)
    }

    CreateOutboxDrawer { id: createOutboxDrawer; contactManager: contactManager }

    ServiceDrawer {
        id: serviceDrawer

        pOffersVelmo: window.pAccessLevel === Utils.cRW_ACCESS
        pOffersDrovelink: !cloudManager.isMacOS()
        onServiceChosen: service => window.showService(service)
    }
}
