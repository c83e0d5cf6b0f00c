import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The accounts that the user may work in, and the ways to get another.
AccessPanel {
    id: panel

    required property var loginManager
    required property var userManager
    required property var pAccount
    property var plans: []
    property bool pLoadingPlans: false
    readonly property int cLOGIN: 0
    readonly property int cSET_DEFAULT: 1
    readonly property var periodSuffixes: ({
        [Utils.cSP_MONTHLY]: qsTr(" - Monthly Subscription"), [Utils.cSP_YEARLY]: qsTr(" - Yearly Subscription")
    })

    function loadPlans() {
        pLoadingPlans = true
        loginManager.getPlans()
    }

    function askToJoin() {
        if (!joinButton.pEnabled)
            return
        joinPopup.link = joinLink.text
        joinLink.clear()
        joinPopup.open()
    }

    objectName: "account"
    pTitle: qsTr("My accounts")
    pMainTitle: qsTr("Default login account")
    pListTitle: qsTr("Accounts I have access to")
    isMain: account => account.isDefault
    buttonsOf: account => [
        { opt: cSET_DEFAULT, name: qsTr("Set as default account"), itemIcon: Constants.icon("home"),
          isVisible: !account.isDefault },
        { opt: cLOGIN, name: qsTr("Login into account"), itemIcon: Constants.icon("login"), isVisible: !account.isActive }
    ]

    onChosen: (option, account) => {
        busyHandle = account.handle
        if (option === cLOGIN)
            loginManager.impersonate(account.handle)
        else
            userManager.setDefaultAccount(account.handle)
    }
    onVisibleChanged: [joinPopup, personalAccountPopup, clientDrawer].forEach(popup => popup.close())

    titleButtons: [
        SecondButton {
            objectName: "personalAccount"
            visible: panel.pAccount.isReseller
            pText: panel.narrow ? qsTr("Personal") : qsTr("Personal account")
            pIconSource: Constants.icon("plus")
            onClickedSignal: {
                panel.loadPlans()
                personalAccountPopup.open()
            }
        },
        SecondButton {
            objectName: "clientAccount"
            visible: panel.pAccount.isReseller
            pText: panel.narrow ? qsTr("Client") : qsTr("Client account")
            pIconSource: Constants.icon("plus")
            onClickedSignal: {
                panel.loadPlans()
                clientDrawer.open()
            }
        }
    ]

    Hint { text: qsTr("Enter a link here to join an account") }

    WideField {
        id: joinLink

        objectName: "joinLink"
        pPlaceholderText: Deployment.webUrl + "/join/..."
        onAccepted: panel.askToJoin()
    }

    CorvaneButton {
        id: joinButton

        Layout.fillWidth: true
        pText: qsTr("Join account")
        pEnabled: joinLink.text.startsWith(Deployment.webUrl + "/join/")
        onClickedSignal: panel.askToJoin()
    }

    Connections {
        target: panel.userManager

        function onSendError() { panel.busyHandle = "" }

        function onAccountPermissionsLoaded() {
            panel.pRows = Constants.rows(target.getAccountPermissionsCount(), target.getAccountPermission)
        }
    }

    Connections {
        target: panel.loginManager

        function onLoggedInChanged() {
            if (target.loggedIn)
                return
            panel.pRows = []
            // It holds the key of an account.
            joinLink.clear()
        }

        function onPlansLoaded() {
            const plans = Constants.rows(target.getPlansCount(), target.getPlan)
            if (plans.length > 0)
                panel.plans = plans.map(plan => ({ handle: plan.handle,
                                                   name: plan.name + (panel.periodSuffixes[plan.period] ?? "") }))
            panel.pLoadingPlans = false
        }
    }

    CorvanePopup {
        id: joinPopup

        property string link

        pTitle: qsTr("Join account")
        pText: qsTr("When you join a new account, you are automatically logged into it. If you have transfers in progress, they will be cancelled. Are you sure you want to continue?")
        pInteractive: false
        onAccept: panel.loginManager.joinAccountByLink(link)
        onCancel: link = ""
    }

    CorvanePopup {
        id: personalAccountPopup

        pTitle: qsTr("Create account for current user")
        pText: qsTr("This feature allows you to create additional Corvane accounts associated to your user. You will be switched to the new account once it has been created successfully. Transfers in progress will be cancelled. Are you sure you want to continue?")
        pPopupSelectorList: panel.plans
        pAcceptText: qsTr("Create account")
        pInteractive: false
        onAccept: if (pPopupSelectedItem) panel.loginManager.createPersonalAccount(pPopupSelectedItem.handle)
    }

    NewClientDrawer {
        id: clientDrawer

        userManager: panel.userManager
        pAccountEmail: panel.pAccount.email
        pPlans: panel.plans
        pLoadingPlans: panel.pLoadingPlans
    }
}
