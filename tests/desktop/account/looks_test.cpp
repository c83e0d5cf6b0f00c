#include "desktop/account/account_test.h"

namespace corvane::test {
namespace {

/// Opens every page, drawer and popup, in English and in Spanish, and leaves their pictures.
struct AccountLooks : AccountTest, testing::WithParamInterface<bool> {
    void start() { GetParam() ? reopenInSpanish() : reopen(); }

    static QString shown(const char* page, const char* text) {
        return QCoreApplication::translate(page, text);
    }
    void click(const char* page, const char* text) { window->click(shown(page, text)); }

    void picture(const QString& name) { window->screenshot(name + (GetParam() ? "-es" : "")); }

    /// Waits for a control of the drawer or popup on top, takes the picture and closes it.
    void pictureAndClose(const QString& name, const QString& control) {
        window->waitFor(control);
        picture(name);
        window->press(Qt::Key_Escape);
        window->waitUntilGone(control);
    }
};

TEST_P(AccountLooks, Settings) {
    const auto file = client.ok(&Corvane::upload, local.write("Budget.xlsx", "1"), client.root())->getNode();
    client.ok(&Corvane::download, file->getHandle(), local / "copy");
    client.ok(&Corvane::moveNode, file->getHandle(), makeFolder("Finance"));
    client.ok(&Corvane::renameNode, makeFolder("Letters"), "Letters to and from the tax office since 2019");
    client.ok(&Corvane::setSubscription, monthlyPersonalPlan);
    client.ok(&Corvane::addBankTransferPaymentMethod);
    start();
    showSettings();
    window->waitFor(shown("SettingsPage", "Get account log"));
    picture("settings");

    click("SettingsPage", "Get sessions");
    pictureAndClose("settings-sessions", "sessionList");
    click("SettingsPage", "Get account log");
    window->waitFor("Budget.xlsx");
    picture("settings-log");
    click("AccountLogDrawer", "Get log event information");
    pictureAndClose("settings-log-event", "popupAccept");
    window->click("closeDrawer");

    click("AccountSummary", "Get invoices");
    picture("settings-invoicing");
    click("InvoicingDrawer", "Show invoices");
    pictureAndClose("settings-invoices", "downloadInvoices");
    click("InvoicingDrawer", "Setup payment method");
    click("PaymentMethodForm", "Bank Transfer");
    pictureAndClose("settings-payment", shown("PaymentMethodForm", "Copy IBAN"));
    window->click("closeDrawer");

    click("SignInSettings", "Enable 2FA");
    pictureAndClose("settings-two-factor", "twoFactorLink");
    click("OwnerSettings", "Delete account");
    pictureAndClose("settings-delete", "popupAccept");
    click("NetworkSettings", "Requires authentation");
    click("NetworkSettings", "Delete bandwidth");
    picture("settings-foot");

    window->click("shareAccount");
    pictureAndClose("share-account", "popupAccept");
    window->click("openRecoveryKey");
    picture("recovery-key");
    EXPECT_THAT(window->errors, testing::IsEmpty());
}

TEST_P(AccountLooks, Accounts) {
    join(client, bob);
    join(signIn(carol), alice);
    start();
    window->click("menuAccounts");
    waitForRows("userList", 1);
    waitForRows("accountList", 1);
    picture("accounts");

    click("GrantedAccessPanel", "Change access");
    pictureAndClose("accounts-access", "accessLevel");
    window->type("invitee", toQString(carol.email));
    click("GrantedAccessPanel", "Create join link");
    pictureAndClose("accounts-link", "popupAccept");
    window->click("personalAccount");
    pictureAndClose("accounts-personal", "popupSelector");
    window->click("clientAccount");
    pictureAndClose("accounts-client", "createClient");
    EXPECT_THAT(window->errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InSpanish, AccountLooks, testing::Bool());

} // namespace
} // namespace corvane::test
