#include "desktop/account/account_test.h"
#include "support/command.h"

namespace corvane::test {
namespace {

struct Invoicing : AccountTest {
    void openInvoicing() {
        showSettings();
        window->click("Get invoices");
    }
};

TEST_F(Invoicing, WhatIsTypedSurvivesARefreshAndIsStored) {
    client.ok(&Corvane::setInvoicingAddress, "Old name", "Old street", "", "Old number");
    openInvoicing();
    window->waitFor("Old name");
    window->type("Full name or company name", "Archer & Daughters");
    window->type("DNI / NIF", "B12345674");
    window->type("Address", "Calle Mayor 1");
    signalAfter(account(), &AccountManager::invoicingLoaded, [&] { account().onRegularChecksTimer(); });
    window->type("Line 2 of the address (optional)", "Madrid");
    window->click("Update invoicing information");
    window->waitForMessage("Invoicing information updated successfully");

    const auto stored = client.ok(&Corvane::getInvoicingInfo)->getInvoicingInfo();
    EXPECT_EQ(toQString(stored->getName()), "Archer & Daughters");
    EXPECT_EQ(toQString(stored->getNIF()), "B12345674");
    EXPECT_EQ(toQString(stored->getAddress()), "Calle Mayor 1");
    EXPECT_EQ(toQString(stored->getAddress2()), "Madrid");
}

TEST_F(Invoicing, AnInvoiceIsSavedUnderItsName) {
    client.ok(&Corvane::setSubscription, monthlyPersonalPlan);
    openInvoicing();
    signalAfter(account(), &AccountManager::invoicesLoaded, [&] { window->click("Show invoices"); });
    const QString name = QDate::currentDate().toString("'Invoice-'yyyy-MM-dd'-000001.pdf'");
    EXPECT_FALSE(isEnabled("downloadInvoices"));
    window->click(name);
    window->click("downloadInvoices");
    window->choose({local.path()});
    window->waitForMessage("Invoice downloaded successfully");
    EXPECT_THAT(runCommand({"pdftotext", local / name.toStdString(), "-"}).output,
                testing::HasSubstr("Personal"));
}

TEST_F(Invoicing, APaymentMethodGivesCreditUntilItIsRemoved) {
    client.ok(&Corvane::setSubscription, monthlyPersonalPlan);
    reopen();
    openInvoicing();
    window->waitFor("6.05€");
    window->waitFor("INCORRECT");
    window->click("Setup payment method");
    window->click("Direct Debit");
    window->type("Bank account holder...", "Alice Archer");
    window->type("IBAN", "ES91 2100 0418 4502 0005 1333");
    window->click("Set direct debit");
    waitForRefusal();
    window->type("IBAN", "ES91 2100 0418 4502 0005 1332");
    window->click("Set direct debit");
    window->waitFor("Get account log");

    window->click("Get invoices");
    window->waitFor("DIRECT DEBIT");
    window->click("Remove payment method");
    window->waitForMessage("Payment method removed successfully");
    window->waitFor("Get sessions");
    window->waitUntilGone("Get account log");
}

TEST_F(Invoicing, TheBrowserGetsTheSessionWithoutTheMasterKey) {
    constexpr int masterKeyLength = 43;
    openInvoicing();
    window->click("Setup payment method");
    window->click("Set credit card (on the web)");
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls[0].query(), "session=" + login().getSession().chopped(masterKeyLength));
}

} // namespace
} // namespace corvane::test
