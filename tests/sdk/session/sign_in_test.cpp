#include "support/authenticator.h"
#include "support/command.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>

#include <fstream>

namespace corvane::test {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::size_t keyTextSize = 43;
const std::string foreignKey(keyTextSize, 'A');

struct SignInTest : testing::Test, TestCloud {
    /// What an authenticator shows for the enrolment link at the service's time.
    int codeFor(const std::string& url, int secondsLater = 0) {
        return std::stoi(authenticatorCode(url, service.time() + secondsLater));
    }

    std::string recoveryKeyOf(Client& signedIn) {
        return signedIn.ok(&Corvane::getRecoveryKey)->getTextString();
    }

    Client& client = newClient();
};

TEST_F(SignInTest, SignsUpOutAndInAgain) {
    EXPECT_EQ(client.error(&Corvane::verifyEmail, alice.email, "A", "B"), Error::AlreadyExists);
    const auto verified = client.ok(&Corvane::verifyEmail, "Dora@Example.org", "Dora", "Marsden");
    EXPECT_EQ(verified->getEmail(), "dora@example.org");

    const auto created = client.ok(&Corvane::createAccountBasic, verified->getTextString(), "Dora", "Marsden",
                                   "dora@example.org", "pass word", service.mailedPin("dora@example.org"));
    EXPECT_THAT(created->getSessionString(), EndsWith(recoveryKeyOf(client)));
    client.loadCloud();
    client.ok(&Corvane::createFolder, client.root(), "Letters");

    client.ok(&Corvane::logout);
    EXPECT_TRUE(std::filesystem::is_empty(client.getSettings().getBasePath()));
    EXPECT_EQ(client.error(&Corvane::getUserInfo), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::resumeSession, created->getSessionString()), Error::SessionNotValid);
    EXPECT_EQ(client.error(&Corvane::login, "dora@example.org", "password"), Error::NotFound);

    const auto login = client.ok(&Corvane::login, "DORA@example.org", "pass word");
    ASSERT_THAT(*login->getPermissions(), SizeIs(1));
    EXPECT_EQ(login->getPermissions()->front()->getHandle(), login->getAccountHandle());
    EXPECT_EQ(login->getPermissions()->front()->getName(), "Dora Marsden");
    EXPECT_EQ(client.ok(&Corvane::currentEmail)->getEmail(), "dora@example.org");
    client.loadCloud();
    EXPECT_EQ(client.ok(&Corvane::getNodeByPath, "/Letters")->getNode()->getName(), "Letters");
    EXPECT_EQ(client.events.count(EventType::LoggedOut), 0u);
}

TEST(ResumeTest, ASavedSessionWorksInANewProcess) {
    if (const char* saved = std::getenv("SAVED_SESSION")) {
        CorvaneSettings settings(std::getenv("CACHE_FOLDER"));
        settings.setDeployment(Deployment::fromEnvironment().value());
        Client child(settings);
        child.resume(saved);
        child.ok(&Corvane::renameNode, child.ok(&Corvane::getNodeByPath, "/Before")->getNode()->getHandle(),
                 "After");
        return;
    }

    TestCloud cloud;
    Client& client = cloud.signIn(cloud.alice);
    client.ok(&Corvane::createFolder, client.root(), "Before");
    client.close();
    const auto child = runCommand(
        {"env", "SAVED_SESSION=" + client.session, "CACHE_FOLDER=" + client.getSettings().getBasePath(),
         "CORVANE_DEPLOYMENT=" + cloud.service.deploymentFile().string(),
         std::filesystem::canonical("/proc/self/exe"), "--gtest_filter=ResumeTest.*"});
    EXPECT_EQ(child.status, 0) << child.output;
    client.restart();
    EXPECT_EQ(client.error(&Corvane::getNodeByPath, "/After"), Error::Success);
}

TEST_F(SignInTest, RefusesParametersWithoutAskingTheService) {
    const int batches = service.count("api");
    EXPECT_EQ(client.error(&Corvane::resumeSession, foreignKey), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::recoverAccount, "id", alice.email, foreignKey, 0),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::createAccountBasic, "id", "A", "B", "a@b", "p", 0),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::createAccountBasic, "", "A", "B", "a@b", "p", 1),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::checkJoinLink, "https://host/join/abc", "a@b"), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getPublicAccountInfoByLink, "https://host/account/"),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::checkPassword, "p"), Error::Forbidden);
    EXPECT_EQ(service.count("api"), batches);
}

TEST_F(SignInTest, AResumeWithAnotherKeyLeavesNoSession) {
    client.resume(bob.sessions.back());
    std::string saved = alice.sessions.back();
    saved.replace(saved.size() - keyTextSize, keyTextSize, foreignKey);
    EXPECT_EQ(client.error(&Corvane::resumeSession, saved), Error::Cryptographic);
    EXPECT_EQ(client.error(&Corvane::currentEmail), Error::Forbidden);
}

TEST_F(SignInTest, AccountKeysThatDoNotOpenStartNoSession) {
    for (const std::string damage :
         {"UPDATE accounts SET fingerprintKey = zeroblob(40)",
          "UPDATE accounts SET privateKey = zeroblob(100)", "UPDATE members SET wrappedAccountKey = NULL"}) {
        const TempFolder copy;
        std::filesystem::copy(serviceFolder(), copy.path(), std::filesystem::copy_options::recursive);
        ASSERT_EQ(runCommand({"sqlite3", copy / "service.db", damage}).status, 0);
        const service::Service damaged({copy.path()});
        CorvaneSettings settings;
        settings.setDeployment(Deployment::fromFile(damaged.deploymentFile()).value());

        Client victim(settings);
        EXPECT_EQ(victim.error(&Corvane::resumeSession, alice.sessions.back()), Error::Cryptographic)
            << damage;
        EXPECT_EQ(victim.error(&Corvane::currentEmail), Error::Forbidden) << damage;
    }
}

TEST_F(SignInTest, ASignInReplacesALiveSessionOnlyIfItSucceeds) {
    client.resume(alice.sessions.back());
    client.ok(&Corvane::createFolder, client.root(), "Alice's");
    EXPECT_EQ(client.error(&Corvane::login, bob.email, "wrong"), Error::NotFound);
    EXPECT_EQ(client.ok(&Corvane::getUserInfo)->getUserHandle(), alice.user);

    client.ok(&Corvane::login, bob.email, bob.password);
    client.loadCloud();
    EXPECT_EQ(client.ok(&Corvane::getUserInfo)->getUserHandle(), bob.user);
    EXPECT_THAT(*client.ok(&Corvane::getChildren, client.root())->getNodes(), IsEmpty());
}

TEST_F(SignInTest, AnInvoicingProblemStillStartsTheSession) {
    service.setSuspended(alice.account, true);
    const auto login = client.call(&Corvane::login, alice.email, alice.password);
    EXPECT_EQ(login->getError(), Error::InvoicingProblem);
    EXPECT_THAT(login->getSessionString(), EndsWith(recoveryKeyOf(client)));
    EXPECT_FALSE(client.ok(&Corvane::getAccountInfo)->getAccountInfo()->hasCredit());

    const auto link = client.ok(&Corvane::createJoinLinkForEmail, bob.email)->getLinkString();
    Client& guest = signIn(bob);
    const auto key = guest.ok(&Corvane::checkJoinLink, link, bob.email)->getSessionString();
    EXPECT_EQ(guest.error(&Corvane::joinAccount, alice.account, key), Error::InvoicingProblem);
    EXPECT_EQ(guest.ok(&Corvane::getAccountInfo)->getAccountHandle(), alice.account);
}

TEST_F(SignInTest, AnAnswerWithoutASessionIsNoSignIn) {
    service.failCommand("LOIM", Error::Success);
    EXPECT_EQ(client.error(&Corvane::login, alice.email, alice.password), Error::Unknown);
}

TEST_F(SignInTest, ALogoutEndsTheLocalSessionWhateverTheServiceSays) {
    client.resume(alice.sessions.back());
    service.failCommand("LOOM", Error::SessionNotValid);
    EXPECT_EQ(client.error(&Corvane::logout), Error::SessionNotValid);
    EXPECT_EQ(client.error(&Corvane::currentEmail), Error::Forbidden);
    EXPECT_TRUE(std::filesystem::is_empty(client.getSettings().getBasePath()));
}

TEST_F(SignInTest, ListsSessions) {
    client.resume(alice.sessions.back());
    const auto before = client.ok(&Corvane::getSessionInfo);
    EXPECT_THAT(*before->getLogoutSessions(), IsEmpty());

    const auto opened = client.ok(&Corvane::newSession);
    EXPECT_EQ(opened->getAccountHandle(), alice.account);
    Client& other = newClient();
    other.resume(opened->getSessionString());
    service.setTime(1'900'000'000);
    other.ok(&Corvane::ping);
    EXPECT_EQ(other.ok(&Corvane::getSessionInfo)->getNodeHandle(), opened->getNodeHandle());
    other.ok(&Corvane::logout);

    const auto after = client.ok(&Corvane::getSessionInfo);
    EXPECT_THAT(*after->getLoginSessions(), SizeIs(before->getLoginSessions()->size()));
    ASSERT_THAT(*after->getLogoutSessions(), SizeIs(1));
    const SessionInfoData& ended = *after->getLogoutSessions()->front();
    EXPECT_EQ(ended.getId(), opened->getNodeHandle());
    EXPECT_EQ(ended.getLastPing(), 1'900'000'000);
    EXPECT_EQ(ended.getIp(), "127.0.0.1");
    EXPECT_THAT(ended.getUserAgent(), testing::StartsWith("CorvaneTests/1"));
}

TEST_F(SignInTest, ChangesAndConfirmsThePassword) {
    client.resume(alice.sessions.back());
    const auto key = recoveryKeyOf(client);
    client.ok(&Corvane::changePassword, "new one");
    EXPECT_EQ(client.error(&Corvane::checkPassword, alice.password), Error::NotFound);
    EXPECT_FALSE(client.ok(&Corvane::checkPassword, "new one")->getSession());
    client.ok(&Corvane::createFolder, client.root(), "Still signed in");

    EXPECT_THAT(newClient().ok(&Corvane::login, alice.email, "new one")->getSessionString(), EndsWith(key));
}

TEST_F(SignInTest, APasswordChangeOrCheckWithoutTheUsersAddressIsRefusedUnsent) {
    service.omitSignInEmail(service::always);
    client.resume(alice.sessions.back());
    const int signIns = service.count("LOIM");
    EXPECT_EQ(client.error(&Corvane::changePassword, "new one"), Error::Incomplete);
    EXPECT_EQ(client.error(&Corvane::checkPassword, alice.password), Error::Incomplete);
    EXPECT_EQ(service.count("CHPM"), 0);
    EXPECT_EQ(service.count("LOIM"), signIns);

    // The address typed at the sign-in salts the new password as well.
    Client& typed = newClient();
    typed.ok(&Corvane::login, alice.email, alice.password);
    typed.ok(&Corvane::changePassword, "new one");
    newClient().ok(&Corvane::login, alice.email, "new one");
}

TEST_F(SignInTest, RecoversTheAccountWithKeyAndPin) {
    Client& before = signIn(alice);
    before.ok(&Corvane::createFolder, before.root(), "Kept");
    const auto key = recoveryKeyOf(before);
    EXPECT_EQ(before.error(&Corvane::checkRecoveryKey, key), Error::Success);
    EXPECT_EQ(before.error(&Corvane::checkRecoveryKey, foreignKey), Error::Cryptographic);
    EXPECT_EQ(before.error(&Corvane::checkRecoveryKey, ""), Error::Cryptographic);

    EXPECT_EQ(client.error(&Corvane::forgotPassword, "nobody@example.org"), Error::NotFound);
    const auto id = client.ok(&Corvane::forgotPassword, "ALICE@example.org")->getTextString();
    const int pin = service.mailedPin(alice.email);
    const auto recover = [&](const std::string& givenKey, int givenPin) {
        return client.error(&Corvane::recoverAccount, id, alice.email, givenKey, givenPin);
    };
    EXPECT_EQ(recover(key, pin + 1), Error::NotFound);
    EXPECT_EQ(recover(foreignKey, pin), Error::Cryptographic);
    EXPECT_EQ(recover(key.substr(1), pin), Error::Cryptographic);
    EXPECT_EQ(recover(key + "AA", pin), Error::Success);

    client.ok(&Corvane::changePassword, "remembered");
    client.ok(&Corvane::logout);
    EXPECT_EQ(recover(key, pin), Error::NotFound);
    client.ok(&Corvane::login, alice.email, "remembered");
    client.loadCloud();
    EXPECT_EQ(client.error(&Corvane::getNodeByPath, "/Kept"), Error::Success);
}

TEST_F(SignInTest, TwoFactorGuardsSignInAndRecovery) {
    constexpr int longAgo = -300;
    service.setTime(1'800'000'000);
    Client& enrolled = signIn(alice);
    const auto url = enrolled.ok(&Corvane::generate2faUrl)->getTextString();
    EXPECT_EQ(enrolled.error(&Corvane::enable2fa, codeFor(url, longAgo)), Error::Forbidden);
    EXPECT_FALSE(enrolled.ok(&Corvane::getUserInfo)->getUserInfo()->getMultiFactorAuth());
    enrolled.ok(&Corvane::enable2fa, codeFor(url));
    EXPECT_TRUE(enrolled.ok(&Corvane::getUserInfo)->getUserInfo()->getMultiFactorAuth());
    EXPECT_EQ(enrolled.error(&Corvane::generate2faUrl), Error::AlreadyExists);

    service.setTime(1'800'001'000);
    EXPECT_EQ(client.error(&Corvane::login, alice.email, alice.password), Error::Cancelled);
    EXPECT_EQ(client.error(&Corvane::login2fa, alice.email, alice.password, codeFor(url, longAgo)),
              Error::Forbidden);
    EXPECT_EQ(client.ok(&Corvane::login2fa, alice.email, alice.password, codeFor(url, -30))->getNumber(), 1);
    client.ok(&Corvane::logout);

    const auto id = client.ok(&Corvane::forgotPassword, alice.email)->getTextString();
    const auto key = recoveryKeyOf(enrolled);
    const int pin = service.mailedPin(alice.email);
    EXPECT_EQ(client.error(&Corvane::recoverAccount, id, alice.email, key, pin), Error::Cancelled);
    client.ok(&Corvane::recoverAccount2fa, id, alice.email, key, pin, codeFor(url));

    EXPECT_EQ(client.error(&Corvane::disable2fa, codeFor(url, longAgo)), Error::Forbidden);
    client.ok(&Corvane::disable2fa, codeFor(url));
    EXPECT_EQ(newClient().ok(&Corvane::login, alice.email, alice.password)->getNumber(), 0);
}

TEST_F(SignInTest, DecryptsTheNoticePassword) {
    client.resume(alice.sessions.back());
    EXPECT_EQ(client.error(&Corvane::getNoticeCredentials), Error::NotFound);
    std::ofstream(serviceFolder() / "smtp-password") << "mail secret\n";
    EXPECT_EQ(client.ok(&Corvane::getNoticeCredentials)->getPassword(), "mail secret");
    service.failCommand("NOCM", Error::Success);
    EXPECT_EQ(client.error(&Corvane::getNoticeCredentials), Error::Cryptographic);
}

} // namespace
} // namespace corvane::test
