#include "crypto/base64.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

namespace corvane::test {
namespace {

using service::Fault;
using testing::HasSubstr;

struct ResilienceTest : testing::Test, TestCloud {};

TEST_F(ResilienceTest, CallsWaitWhileTheServiceIsDown) {
    Client& client = signIn(alice);
    const Handle root = client.root();
    service.stop();
    auto folder = client.start(&Corvane::createFolder, root, "Patient");
    auto user = client.start(&Corvane::getUserInfo);
    EXPECT_EQ(client.events.take(EventType::ConnectivityChanged)->getState(), Connectivity::Lost);
    EXPECT_EQ(user.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    service.start();
    EXPECT_EQ(client.events.take(EventType::ConnectivityChanged)->getState(), Connectivity::Recovered);
    EXPECT_EQ(await(std::move(folder))->getError(), Error::Success);
    EXPECT_EQ(await(std::move(user))->getUserHandle(), alice.user);

    Client& other = signIn(alice);
    other.ok(&Corvane::createFolder, root, "Heard of");
    client.events.take(EventType::NodesAdded,
                       [](auto& event) { return event.getNode()->getName() == "Heard of"; });
}

TEST_F(ResilienceTest, ASignInOutlastsBrokenExchanges) {
    Client& client = newClient();
    for (const auto kind : {Fault::Kind::Status, Fault::Kind::DropAnswer}) {
        service.addFault({.kind = kind, .command = "LOIM"});
        EXPECT_EQ(client.error(&Corvane::resumeSession, alice.sessions.back()), Error::Success);
    }
    service.addFault({.kind = Fault::Kind::CorruptBody, .command = "LOIM"});
    EXPECT_NE(client.error(&Corvane::resumeSession, bob.sessions.back()), Error::Success);
    EXPECT_EQ(client.ok(&Corvane::getUserInfo)->getUserHandle(), alice.user);
}

TEST_F(ResilienceTest, TheObjectCanBeDestroyedAtAnyMomentOfASession) {
    constexpr int rounds = 40;
    Client& client = newClient();
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 1)
            client.ok(&Corvane::resumeSession, alice.sessions.back());
        else
            client->resumeSession(alice.sessions.back());
        client->getNodes();
        client->newSession();
        client->getAccountInfo();
        client->getAccountLog(1);
        // Not a wait for anything: it moves the moment of destruction through the work.
        std::this_thread::sleep_for(std::chrono::microseconds(25 * round * round));
        client.reopen();
    }

    client.resume(alice.sessions.back());
    client->changePassword("never sent");
    client->createAccountForCurrentUser("", 0);
    client.reopen();

    client.resume(alice.sessions.back());
    service.addFault({.kind = Fault::Kind::Delay, .command = "LOOM", .delay = patience});
    client->logout();
    ASSERT_TRUE(service.waitForCount("LOOM", 1));
    client.close();
}

TEST_F(ResilienceTest, TheTraceLogHoldsNoSecret) {
    std::ostringstream log;
    const auto usual = spdlog::default_logger();
    const auto recorder =
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
    recorder->set_pattern("%v");
    recorder->set_level(spdlog::level::trace);
    spdlog::set_default_logger(recorder);

    const std::string email = "dora@example.org", iban = "DE89370400440532013000";
    std::vector<std::string> secrets = {"first password", "second password", iban};
    const auto secret = [&](std::string text) { return secrets.emplace_back(std::move(text)); };
    const auto pin = [&] { return std::stoi(secret(std::to_string(service.mailedPin(email)))); };
    const auto keepSession = [&](const ActionPtr& action) {
        secret(action->getSessionString().substr(0, 43));
    };

    Client& client = newClient();
    const auto id = secret(client.ok(&Corvane::verifyEmail, email, "Dora", "Marsden")->getTextString());
    keepSession(
        client.ok(&Corvane::createAccountBasic, id, "Dora", "Marsden", email, "first password", pin()));
    client.loadCloud();
    const auto key = secret(client.ok(&Corvane::getRecoveryKey)->getTextString());
    const Bytes rawKey = Base64::decodeUrl(key);
    secret(fmt::format("{}", fmt::join(ByteView(rawKey).first(6), ", ")));
    secret(client.ok(&Corvane::generate2faUrl)->getTextString().substr(45, 32));
    client.call(&Corvane::enable2fa, std::stoi(secret("918273")));
    client.ok(&Corvane::addDirectDebitPaymentMethod, iban, "Dora");
    const auto link = client.ok(&Corvane::createJoinLinkForEmail, bob.email)->getLinkString();
    secret(link.substr(link.find('#') + 1));
    keepSession(client.ok(&Corvane::checkJoinLink, link, bob.email));
    const auto further = client.ok(&Corvane::newSession);
    keepSession(further);
    client.resume(further->getSessionString());
    client.ok(&Corvane::changePassword, "second password");
    client.ok(&Corvane::logout);
    const auto recoveryId = secret(client.ok(&Corvane::forgotPassword, email)->getTextString());
    keepSession(client.ok(&Corvane::recoverAccount, recoveryId, email, key, pin()));
    client.close();
    spdlog::set_default_logger(usual);

    const std::string text = log.str();
    EXPECT_THAT(text, HasSubstr("[req]Login: Response ready"));
    for (const std::string& each : secrets) {
        // Handles are logged as numbers, and may hold a PIN's digits by chance.
        const bool isNumber = std::ranges::all_of(each, isdigit);
        EXPECT_FALSE(isNumber ? testing::Value(text, testing::ContainsRegex("[^0-9]" + each + "[^0-9]"))
                              : text.find(each) != text.npos)
            << each;
    }
}

} // namespace
} // namespace corvane::test
