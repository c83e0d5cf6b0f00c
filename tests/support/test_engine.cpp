#include "support/test_engine.h"

#include "api/session_manager.h"

namespace corvane::test {

TestEngine::TestEngine(const Deployment& deployment) {
    CorvaneSettings settings(cacheFolder.path());
    settings.setDeployment(deployment);
    api = std::make_unique<ApiManager>(static_cast<MultiListener&>(*this), *loop.get(), settings);
}

TestEngine::~TestEngine() {
    call(ActionType::Destroy);
    loop.finish();
}

void TestEngine::wait(std::function<void(ApiManager&, Task)> operation) {
    Completion<> done;
    run([&](ApiManager& api) { operation(api, done); });
    done.wait();
}

void TestEngine::send(const Action& action) {
    loop->post([this, action] { api->sendAction(action); });
}

Error TestEngine::call(ActionType type) {
    const auto action = std::make_shared<MutableActionData>(type);
    send(action);
    while (finishedActions.take() != action) {
    }
    return action->getError();
}

Session TestEngine::madeUpSession() {
    constexpr std::size_t keySize = 32;
    return {.text = "madeUpSession",
            .email = "ada@example.com",
            .userHandle = 11,
            .accountHandle = 12,
            .masterKey = Bytes(keySize, 1),
            .accountKey = Bytes(keySize, 2),
            .accountFingerprintKey = Bytes(keySize, 3)};
}

void TestEngine::startSession(Session session) {
    wait([&](ApiManager& api, Task done) { api.getSessionManager().startSession(session, done); });
}

} // namespace corvane::test
