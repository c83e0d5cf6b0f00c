#include "desktop/login/login_test.h"
#include "support/authenticator.h"

namespace corvane::test {
namespace {

constexpr int yearlyPersonalPlan = 2;

struct Accounts : LoginTest {
    Accounts() {
        openSignedIn();
        waitUntilSignedIn();
    }

    Handle storedAccount() {
        Client& probe = newClient();
        probe.ok(&Corvane::resumeSession, login().getSession().toStdString());
        return probe.ok(&Corvane::getAccountInfo)->getAccountInfo()->getHandle();
    }

    /// The recovery key confirmed in the first account is not asked for again: its reminder would cover the
    /// window.
    void acceptFirstDevice() {
        window->waitFor("Select device");
        window->click("Accept");
        waitUntilSignedIn();
    }

    std::size_t accountsOfAlice() { return client.ok(&Corvane::getUserInfo)->getPermissions()->size(); }
};

TEST_F(Accounts, TheUserJoinsAnotherSwitchesBetweenBothAndLeavesAgain) {
    const auto link = signIn(bob).ok(&Corvane::createJoinLinkForEmail, alice.email)->getLinkString();
    login().joinAccountByLink(toQString(link));
    nameDevice("Office");
    EXPECT_EQ(storedAccount(), bob.account);

    login().impersonate("12x");
    window->waitForError("Invalid account id");
    login().impersonate(toDecimal(alice.account));
    acceptFirstDevice();
    EXPECT_EQ(storedAccount(), alice.account);

    login().impersonate(toDecimal(bob.account));
    acceptFirstDevice();
    login().revokeOwnAccess();
    acceptFirstDevice();
    EXPECT_EQ(storedAccount(), alice.account);
    EXPECT_EQ(accountsOfAlice(), 1);
}

TEST_F(Accounts, TheUserGetsAFurtherOne) {
    login().createPersonalAccount(yearlyPersonalPlan);
    nameDevice("Home");
    EXPECT_NE(storedAccount(), alice.account);
    EXPECT_EQ(accountsOfAlice(), 2);
}

TEST_F(Accounts, AClientIsSignedUpBesideTheUsersSession) {
    const QString email = "dora@example.org";
    signalAfter(user(), &UserManager::clientCodeSent,
                [&] { user().getClientCode("Dora", "Marsden", email); });
    const auto pin = QString::number(service.mailedPin(alice.email));
    user().createClient("Dora", "Marsden", email, "Marsden 1882!", "1", yearlyPersonalPlan);
    window->waitForError("The pin does not match");
    EXPECT_FALSE(user().isLoading());

    user().createClient("Dora", "Marsden", email, "Marsden 1882!", pin, yearlyPersonalPlan);
    waitUntil([&] { return user().getAccountPermissionsCount() == 2 || !window->errors.isEmpty(); });
    EXPECT_THAT(window->errors, testing::IsEmpty());
    EXPECT_EQ(storedAccount(), alice.account);
    newClient().ok(&Corvane::login, email.toStdString(), "Marsden 1882!");
}

TEST_F(Accounts, TheEnrolmentsSecretIsPrivateAndGoesWhenTheEnrolmentEnds) {
    namespace fs = std::filesystem;
    constexpr int codePeriod = 30;
    service.setTime(service.time());
    const auto codeAt = [&](const QList<QVariant>& enrolment, int64_t time) {
        return toQString(authenticatorCode(enrolment[0].toString().toStdString(), time));
    };
    const std::vector<std::pair<const char*, std::function<void(const QList<QVariant>&)>>> endings{
        {"abandoned", [&](const auto&) { user().endEnrolment(); }},
        {"refused",
         [&](const auto& enrolment) {
             user().enable2fa(codeAt(enrolment, service.time() + 10 * codePeriod));
             window->waitForError("");
         }},
        {"used",
         [&](const auto& enrolment) {
             user().enable2fa(codeAt(enrolment, service.time()));
             window->waitForMessage("Two-factor authentication enabled");
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const auto enrolment =
            signalAfter(user(), &UserManager::mfaCreated, [&] { user().generate2faUrl(); });
        const std::string qrPath = enrolment[1].toString().toStdString();
        EXPECT_EQ(fs::status(qrPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        end(enrolment);
        EXPECT_FALSE(fs::exists(qrPath));
    }
}

} // namespace
} // namespace corvane::test
