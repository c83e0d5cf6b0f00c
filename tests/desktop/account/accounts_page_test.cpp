#include "desktop/account/account_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvane::test {
namespace {

struct AccountsPage : AccountTest {
    void showAccounts() {
        waitUntilSignedIn();
        window->click("menuAccounts");
    }

    void waitUntilIn(Handle expected) {
        waitUntil([&] { return account().getAccount().handle == toDecimal(expected); }, "the account");
    }

    void returnToOwnAccount() {
        window->waitFor("Select device");
        store(setting::recoveryKeyValidate, true);
        window->click("Accept");
        waitUntilIn(alice.account);
    }

    static AccessLevel levelOf(Client& member) {
        return member.ok(&Corvane::getAccountInfo)->getAccountInfo()->getAccessLevel();
    }
};

TEST_F(AccountsPage, TheLinkOfAnInvitationGivesTheChosenAccess) {
    showAccounts();
    EXPECT_FALSE(isEnabled("Create join link"));
    window->type("invitee", toQString(bob.email));
    window->click("inviteeLevel");
    window->click("Read only");
    window->click("Create join link");
    window->click("Copy link");
    window->waitForMessage("Text copied to clipboard");

    Client& guest = signIn(bob);
    const std::string link = QGuiApplication::clipboard()->text().toStdString();
    const auto check = guest.ok(&Corvane::checkJoinLink, link, bob.email);
    guest.ok(&Corvane::joinAccount, check->getAccountHandle(), check->getSessionString());
    EXPECT_EQ(check->getAccountHandle(), alice.account);
    EXPECT_EQ(levelOf(guest), AccessLevel::ReadOnly);
}

TEST_F(AccountsPage, AContactIsAddedOnceAndInvited) {
    const QString link = toQString(signIn(bob).ok(&Corvane::getAccountInfo)->getLink());
    showAccounts();
    account().addContact(link, "Robert");
    window->waitForMessage("The contact has been added successfully");
    account().addContact(link, "Bobby");
    window->waitForError("The contact already exists");
    account().removeContact("0");
    window->waitForError("Error in action REMOVE_CONTACT: Invalid id");

    waitForRows("invitee", 1);
    window->click("invitee arrows");
    window->click("Robert");
    window->click("Create join link");
    EXPECT_TRUE(textOf("popupText").contains(toQString(bob.email)));
}

TEST_F(AccountsPage, AUsersAccessIsChangedThenRevokedWhichEndsTheirSession) {
    Client& guest = join(client, bob);
    join(client, carol);
    showAccounts();
    waitForRows("userList", 2);
    window->type("search", toQString(bob.firstName).toUpper());
    waitForRows("userList", 1);

    window->click("Change access");
    window->click("accessLevel");
    window->click("Read only");
    window->waitForMessage("Access level updated successfully");
    EXPECT_EQ(levelOf(guest), AccessLevel::ReadOnly);

    window->click("Revoke access");
    window->waitForMessage("Access has been successfully revoked");
    waitForRows("userList", 0);
    EXPECT_NE(guest.error(&Corvane::getAccountInfo), Error::Success);
    window->type("search", "");
    waitForRows("userList", 1);
}

TEST_F(AccountsPage, TheUserJoinsSwitchesAndLeaves) {
    const auto link = signIn(bob).ok(&Corvane::createJoinLinkForEmail, alice.email)->getLink();
    showAccounts();
    window->type("joinLink", "https://example.org/join/abc");
    EXPECT_FALSE(isEnabled("Join account"));
    window->type("joinLink", toQString(link));
    window->click("Join account");
    window->click("Continue");
    nameDevice("Office");
    waitUntilIn(bob.account);

    showAccounts();
    window->waitFor("Revoke my own access");
    EXPECT_FALSE(window->shows("Create join link"));
    window->click("Login into account");
    returnToOwnAccount();

    showAccounts();
    window->click("Login into account");
    window->waitFor("Select device");
    store(setting::recoveryKeyValidate, true);
    window->click("Accept");
    waitUntilIn(bob.account);

    showAccounts();
    window->click("Revoke my own access");
    returnToOwnAccount();
    showAccounts();
    window->waitFor("Create join link");
    EXPECT_EQ(client.ok(&Corvane::getUserInfo)->getPermissions()->size(), 1);
}

TEST_F(AccountsPage, AResellerSignsAClientUpAndMakesThatAccountTheDefault) {
    showAccounts();
    window->click("clientAccount");
    window->type("First name", "Dora");
    window->type("Last name", "Marsden");
    window->type("Email", "dora@example.org");
    window->type("New password", "Marsden 1882!");
    window->type("Repeat password", "Marsden 1882!");
    window->click("Get code");
    window->waitFor("Code sent!");
    const QString pin = QString::number(service.mailedPin(alice.email));
    window->type("clientCode", pin + '0');
    EXPECT_FALSE(isEnabled("createClient"));
    window->type("clientCode", pin);
    window->click("createClient");
    waitForRows("accountList", 1);

    Client& dora = newClient();
    dora.ok(&Corvane::login, "dora@example.org", "Marsden 1882!");
    const Handle dorasAccount = dora.ok(&Corvane::getAccountInfo)->getAccountInfo()->getHandle();
    signalAfter(user(), &UserManager::accountPermissionsLoaded,
                [&] { window->click("Set as default account"); });
    EXPECT_EQ(client.ok(&Corvane::getUserInfo)->getAccountHandle(), dorasAccount);
}

TEST_F(AccountsPage, AResellerGetsAFurtherAccountOfTheChosenPlan) {
    showAccounts();
    window->click("personalAccount");
    window->click("popupSelector");
    window->click("Professional - Yearly Subscription");
    window->click("Create account");
    nameDevice("Home");
    waitUntil([&] { return account().getAccount().plan == "Professional"; }, "the new account");
}

} // namespace
} // namespace corvane::test
