#include "corvane/billing_data.h"
#include "desktop/login/login_test.h"

namespace corvane::test {
namespace {

using testing::HasSubstr;

const std::string email = "dora@example.org";
const std::string password = "Marsden 1882!";

struct SignUp : LoginTest {
    void begin(const std::string& address = email) {
        open();
        window->click("register");
        window->type("First name", "Dora");
        window->type("Last name", "Marsden");
        window->type("Email", toQString(address) + '\n');
    }

    void createAccount() {
        window->type("6-digit Validation Code", QString::number(service.mailedPin(email)));
        window->type("New password", toQString(password));
        window->type("Repeat password", toQString(password) + '\n');
    }

    void goToPayment() {
        begin();
        window->click("Continue");
        createAccount();
    }

    std::string price() { return window->waitFor("price").property("text").toString().toStdString(); }

    std::shared_ptr<AccountInfoData> newAccount() {
        Client& dora = newClient();
        dora.ok(&Corvane::login, email, password);
        return dora.ok(&Corvane::getAccountInfo)->getAccountInfo();
    }
};

TEST_F(SignUp, LeadsPastItsMistakesIntoTheNewAccount) {
    begin(alice.email);
    window->waitFor("This email address already exists.");
    window->screenshot("sign-up-email");
    window->type("Email", toQString(email) + '\n');

    EXPECT_THAT(price(), HasSubstr("60.50"));
    window->click("planSelector");
    window->click("Professional");
    window->click("Monthly");
    waitUntil([&] { return price().find("18.15") != std::string::npos; }, "the monthly price");
    window->screenshot("sign-up-plan");
    window->click("Continue");

    window->type("6-digit Validation Code", "1");
    window->type("New password", "marsden 1882!\n");
    window->waitFor("Passwords must contain at least 8 characters, a capital letter, a number and a special "
                    "character.");
    window->screenshot("sign-up-account");
    window->type("New password", toQString(password) + '\n');
    window->waitFor("Passwords does not match.");
    window->type("Repeat password", toQString(password) + '\n');
    window->waitFor("The verification code entered is not correct.");
    createAccount();

    window->click("Bank Transfer");
    window->screenshot("sign-up-payment");
    window->click("Yes, I'll make a bank transfer");
    window->waitFor("Your account has been created successfully!");
    window->screenshot("sign-up-done");
    window->click("Login");
    enterCredentials(email, password);
    nameDevice("Study");

    const auto account = newAccount();
    EXPECT_EQ(account->getPlan(), "Professional");
    EXPECT_EQ(account->getPeriod(), SubscriptionPeriod::Monthly);
    EXPECT_TRUE(account->hasPaymentMethod());
}

TEST_F(SignUp, ADiscountLastsUntilThePlanChanges) {
    const auto code = toQString(client.ok(&Corvane::getAccountInfo)->getAccountInfo()->getReferrerCode());
    begin();
    window->type("couponField", "nonsense\n");
    window->waitFor("The provided coupon is not valid: Invalid coupon");
    window->type("couponField", code + '\n');
    window->waitFor("Coupon applied successfully!");
    EXPECT_THAT(price(), HasSubstr("54.45"));

    window->click("planSelector");
    window->click("Professional");
    EXPECT_THAT(price(), HasSubstr("181.50"));
    window->click("Continue");
    createAccount();
    window->waitFor("Credit card");
    EXPECT_EQ(newAccount()->getDiscount(), 0);
}

TEST_F(SignUp, ASpecialPlansCouponReachesTheAccount) {
    constexpr int resellerPlan = 5;
    const auto code = client.ok(&Corvane::createCouponForPlan, resellerPlan, email)->getCoupon()->getCode();
    begin();
    window->type("couponField", toQString(code) + '\n');
    window->waitFor("Special plan applied");
    window->click("Continue");
    createAccount();
    window->waitUntilGone("Create account");
    EXPECT_EQ(newAccount()->getPlan(), "Reseller");
}

TEST_F(SignUp, TheCardPageGetsTheSessionWithoutTheMasterKey) {
    goToPayment();
    window->waitFor("Credit card");
    Client& dora = newClient();
    dora.ok(&Corvane::resumeSession, login().getSession().toStdString());
    const QString masterKey = toQString(dora.ok(&Corvane::getRecoveryKey)->getText());
    const QString page = toQString(programDeployment.webUrl) +
                         "/profile/invoicing/plans?session=" + login().getSession().remove(masterKey);
    window->click("Set credit card (on the web)");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl(page)});
    window->click("Login");
    expectSignedOut();
}

TEST_F(SignUp, ARefusedPaymentIsTold) {
    goToPayment();
    window->click("Direct Debit");
    window->click("Set direct debit");
    window->waitFor("[DIRECT_DEBIT] Wrong parameters");
    window->screenshot("sign-up-payment-error");
    window->click("Configure payment on the web");
    expectSignedOut();
}

TEST_F(SignUp, FitsInSpanish) {
    reopenInSpanish();
    window->click("register");
    window->screenshot("sign-up-email-es");
    login().verifyEmail(toQString(email), "Dora", "Marsden");
    window->waitFor("price");
    window->screenshot("sign-up-plan-es");
    emit login().accountCreated();
    window->click("Transferencia bancaria");
    window->screenshot("sign-up-payment-es");
}

} // namespace
} // namespace corvane::test
