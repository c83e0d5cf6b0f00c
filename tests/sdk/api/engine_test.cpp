#include "api/network_manager.h"
#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "crypto/crypto_types.h"
#include "request/engine_requests.h"
#include "support/bytes.h"
#include "support/scripted_service.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using test::TestEngine;

class EngineTest : public testing::Test {
protected:
    bool hasCacheFile() const { return !std::filesystem::is_empty(engine.cacheFolder.path()); }

    std::string targetOfNextBatch() {
        engine.call(ActionType::Test);
        return service.batches.take().target;
    }

    Session session() {
        return engine.run([](ApiManager& api) { return api.getSession(); });
    }

    bool testProxy(std::optional<ProxySettings> proxy) {
        test::Completion<bool, Bytes> done;
        engine.run([&](ApiManager& api) { api.getNetworkManager().testProxy(proxy, done); });
        return std::get<bool>(done.wait());
    }

    static ProxySettings deadProxy() {
        ProxySettings proxy;
        proxy.setUrl("http://127.0.0.1:1");
        return proxy;
    }

    test::ScriptedService service;
    TestEngine engine{service.deployment()};
};

TEST_F(EngineTest, NamesItselfToTheService) {
    engine.call(ActionType::Test);
    EXPECT_THAT(service.batches.take().headers["User-Agent"],
                testing::MatchesRegex(R"(CorvaneSDK/2\.2\.0 \([0-9a-f]{8,}\) Linux/.+ \(.+\))"));

    const auto id = [](ApiManager& api) { return api.getInstanceId(); };
    EXPECT_EQ(engine.run(id) & 0xFF000000000000FF, 0u);
    EXPECT_NE(engine.run(id), TestEngine().run(id));
}

TEST_F(EngineTest, ResetKeepsTheCacheAndLogoutDeletesIt) {
    engine.startSession();
    EXPECT_EQ(targetOfNextBatch(), "/api?s=madeUpSession&a=scripted");

    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().reset(done); });
    EXPECT_EQ(targetOfNextBatch(), "/api?a=scripted");
    EXPECT_TRUE(session().accountFingerprintKey.empty());
    EXPECT_EQ(session().accountHandle, 0u);
    EXPECT_TRUE(hasCacheFile());

    engine.startSession();
    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().logout(done); });
    EXPECT_FALSE(hasCacheFile());

    engine.wait(
        [](ApiManager& api, Task done) { api.getSessionManager().startLinkSession("guest", {}, {}, done); });
    EXPECT_EQ(targetOfNextBatch(), "/api?link=guest&a=scripted");
}

TEST_F(EngineTest, ASessionThatEndsWhileItStartsStaysEnded) {
    engine.wait([](ApiManager& api, Task done) {
        api.getSessionManager().startSession(TestEngine::madeUpSession(), done);
        api.getSessionManager().logout();
    });
    EXPECT_EQ(targetOfNextBatch(), "/api?a=scripted");
}

TEST_F(EngineTest, ACacheThatDoesNotLoadIsReplacedWithinTheSession) {
    Session reader = TestEngine::madeUpSession();
    reader.accessLevel = AccessLevel::ReadOnly;
    reader.cryptoScheme = SchemeId::Fast;
    engine.startSession(reader);
    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().endCloudTransaction(7, {}, done); });
    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().reset(done); });
    engine.startSession(reader);
    test::outputOf({"sqlite3", engine.cacheFolder / "cloud-v34-madeUpSe", "DROP TABLE filesystem"});

    test::Completion<bool> loaded;
    engine.run([&](ApiManager& api) { api.getSessionManager().loadCache(loaded); });
    EXPECT_FALSE(loaded.wait());
    engine.run([](ApiManager& api) {
        EXPECT_EQ(api.getCloud().getAccountStatus(), 0u);
        EXPECT_EQ(api.getCloud().getAccessLevel(), AccessLevel::ReadOnly);
        EXPECT_EQ(api.getCloud().getCryptoScheme(), SchemeId::Fast);
    });
}

TEST_F(EngineTest, TheEndOfASessionDoesNotCancelTheEndOfTheEngine) {
    engine.run([](ApiManager& api) {
        api.sendRequest(std::make_shared<OfflineLogoutRequest>(nullptr));
        api.sendRequest(std::make_shared<OfflineLogoutRequest>(nullptr));
        api.sendAction(std::make_shared<MutableActionData>(ActionType::Destroy));
        api.getSessionManager().logout();
    });
    EXPECT_EQ(engine.finishedActions.take()->getError(), Error::Success);
    EXPECT_EQ(engine.call(ActionType::Test), Error::Forbidden);
}

TEST_F(EngineTest, ARefusedBatchLogsOut) {
    engine.startSession();
    service.setBatchStatus(HttpStatus::forbidden);
    EXPECT_EQ(engine.call(ActionType::Test), Error::Forbidden);
    EXPECT_EQ(engine.events.take()->getType(), EventType::LoggedOut);
    EXPECT_EQ(session().text, "");
}

TEST_F(EngineTest, CallsWaitOutALostConnection) {
    engine.run([](ApiManager& api) { api.getNetworkManager().setProxy(deadProxy()); });
    engine.send(std::make_shared<MutableActionData>(ActionType::Test));
    const auto lost = engine.events.take();
    EXPECT_EQ(lost->getType(), EventType::ConnectivityChanged);
    EXPECT_EQ(lost->getState(), Connectivity::Lost);

    engine.run([](ApiManager& api) { api.getNetworkManager().setProxy(std::nullopt); });
    EXPECT_EQ(engine.events.take()->getState(), Connectivity::Recovered);
    EXPECT_EQ(engine.finishedActions.take()->getError(), Error::Success);
    EXPECT_TRUE(engine.events.empty());
}

TEST_F(EngineTest, OneOffExchangesLeaveTheEngineAlone) {
    EXPECT_TRUE(testProxy(std::nullopt));
    EXPECT_FALSE(testProxy(deadProxy()));
    EXPECT_EQ(engine.call(ActionType::Test), Error::Success);

    service.answerPoll({"content"});
    test::Completion<bool, Bytes> done;
    engine.run([&](ApiManager& api) { api.getNetworkManager().downloadFile(service.pollLink(), done); });
    const auto [ok, body] = done.wait();
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(body.begin(), body.end()), "content");
    EXPECT_TRUE(engine.events.empty());
}

TEST_F(EngineTest, ALargeSpeedLimitDoesNotOverflow) {
    engine.run([](ApiManager& api) {
        using enum NetworkManager::Direction;
        NetworkManager& network = api.getNetworkManager();
        network.setTransferSpeedLimit(Upload, 5'000'000);
        network.setTransferSpeedLimit(NetworkManager::Direction{2}, 100);
        EXPECT_EQ(api.getHttp().getUploadSpeedLimit(), 5'000'000'000u);
        EXPECT_EQ(network.getTransferSpeedLimit(Upload), 5'000'000u);
        EXPECT_EQ(network.getTransferSpeedLimit(Download), 0u);
    });
}

TEST_F(EngineTest, EndsWithWorkOfEveryKindUnderWay) {
    Deployment unreachable = service.deployment();
    unreachable.apiUrl = "https://127.0.0.1:1/api";
    for (int round = 0; round < 20; ++round) {
        const auto pending = std::make_shared<MutableActionData>(ActionType::Test);
        {
            TestEngine ending(round % 2 ? unreachable : service.deployment());
            ending.run([&](ApiManager& api) {
                api.getSessionManager().startSession(
                    TestEngine::madeUpSession(), [&api, link = service.pollLink()] {
                        api.getSessionManager().endCloudTransaction(1, link, {});
                    });
                api.getNetworkManager().testProxy(deadProxy(), [](bool, Bytes) {});
            });
            ending.send(pending);
            // Not a wait for anything: it moves the end to another moment in each round.
            std::this_thread::sleep_for(std::chrono::milliseconds(round));
            service.answerPoll({"?"});
        }
        EXPECT_TRUE(pending->isFinished());
    }
}

} // namespace
} // namespace corvane
