import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The account's standing, and all that can be changed of the account and of the program.
Item {
    id: page

    required property var accountManager
    required property var cloudManager
    required property var loginManager
    required property var userManager
    required property var downloadKeyDialog
    required property var pAccount
    required property var pUser
    readonly property bool pIsGuest: pAccount.email !== pUser.email
    readonly property int margin: Constants.scaled(25)

    signal sendError(string error)

    // Nobody sees the payment type on other pages, so it is not fetched for them.
    function refreshInvoicing() {
        if (visible && loginManager.loggedIn)
            accountManager.getInvoicingInfo(false)
    }

    onVisibleChanged: {
        refreshInvoicing()
        // A session can end at any time, and must leave nothing of its account over the login page.
        if (!visible)
            [invoicingDrawer, sessionsDrawer, logDrawer].forEach(drawer => drawer.close())
    }

    Connections {
        target: page.accountManager

        function onAccountInfoLoaded() { page.refreshInvoicing() }
        function onAccountDeleted() { page.loginManager.accountExit() }
    }

    AccountSummary {
        id: summary

        x: page.margin
        y: page.margin
        height: page.height - 2 * page.margin
        pAccount: page.pAccount
        pPaymentMethodType: invoicingDrawer.pPaymentMethodType
        pOffersInvoices: !page.pIsGuest
        onInvoicesRequested: {
            page.accountManager.getInvoicingInfo(false)
            invoicingDrawer.open()
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.leftMargin: summary.width + 2 * page.margin
        contentHeight: sections.height + 2 * page.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CorvaneScrollBar {}

        ColumnLayout {
            id: sections

            y: page.margin
            width: flickable.width - page.margin
            spacing: Constants.scaled(10)

            GridLayout {
                Layout.bottomMargin: Constants.scaled(5)
                columns: sections.width > Constants.scaled(800) ? 2 : 1

                TitleText { Layout.fillWidth: true; text: qsTr("Account Settings"); pSize: 22 }

                Flow {
                    Layout.fillWidth: parent.columns === 1
                    spacing: Constants.scaled(8)

                    CorvaneButton {
                        visible: !page.pIsGuest
                        pText: qsTr("Get sessions")
                        onClickedSignal: sessionsDrawer.open()
                    }

                    CorvaneButton {
                        visible: !page.pIsGuest && page.pAccount.credit
                        pText: qsTr("Get account log")
                        onClickedSignal: logDrawer.open()
                    }

                    LanguageSelector { loginManager: page.loginManager }
                }
            }

            SignInSettings {
                userManager: page.userManager
                downloadKeyDialog: page.downloadKeyDialog
                pHasTwoFactor: page.pUser.mfauth
                pIsGuest: page.pIsGuest
                onSendError: error => page.sendError(error)
            }

            ProgramSettings {
                accountManager: page.accountManager
                loginManager: page.loginManager
            }

            OwnerSettings {
                visible: !page.pIsGuest
                accountManager: page.accountManager
                pCryptoType: page.pAccount.crypto
            }

            NetworkSettings { accountManager: page.accountManager }
        }
    }

    InvoicingDrawer {
        id: invoicingDrawer

        accountManager: page.accountManager
        loginManager: page.loginManager
        pAccount: page.pAccount
    }

    SessionsDrawer {
        id: sessionsDrawer

        accountManager: page.accountManager
    }

    AccountLogDrawer {
        id: logDrawer

        accountManager: page.accountManager
        cloudManager: page.cloudManager
        userManager: page.userManager
    }
}
