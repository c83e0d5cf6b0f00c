#include "corvane/corvane.h"
#include "execution/execution_manager.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

/// Writes down when it is applied, and finishes when the test says so.
class LoggingRequest final : public Request {
public:
    LoggingRequest(std::string name, std::vector<std::string>& log)
        : Request(std::make_shared<MutableActionData>(ActionType::Test)), name(std::move(name)), log(log) {}

    std::string_view getName() const override { return name; }
    void applyResults(ApiManager&) override { log.push_back(name + " runs"); }

private:
    const std::string name;
    std::vector<std::string>& log;
};

class InstantRequest final : public Request {
public:
    InstantRequest() : Request(nullptr) {}
    std::string_view getName() const override { return "Instant"; }
};

/// No report of a request needs a loop, so the manager is driven from the test's thread.
class ExecutionManagerTest : public testing::Test {
protected:
    using Enqueue = void (ExecutionManager::*)(std::shared_ptr<Request>, Task);

    std::shared_ptr<Request> add(const std::string& name,
                                 Enqueue enqueue = &ExecutionManager::enqueueLocalRequest) {
        const auto request = std::make_shared<LoggingRequest>(name, log);
        (manager.*enqueue)(request, [this, name, action = request->getAction()] {
            log.push_back(fmt::format("{} ends {}", name, toNumber(action->getErrorCode())));
        });
        return request;
    }

    test::TestEngine engine;
    ActionListener target;
    ExecutionManager manager{*engine.run([](ApiManager& api) { return &api; }), target};
    std::vector<std::string> log;
};

TEST_F(ExecutionManagerTest, AppliesRequestsOneAtATimeAsTheyBecomeReady) {
    const auto sent = add("sent", &ExecutionManager::enqueueApiRequest);
    const auto first = add("first");
    const auto second = add("second");
    sent->notifyProcessed();
    EXPECT_THAT(log, ElementsAre("first runs"));

    for (const auto& request : {first, second, sent})
        request->notifyFinished();
    EXPECT_THAT(log, ElementsAre("first runs", "first ends 0", "second runs", "second ends 0", "sent runs",
                                 "sent ends 0"));
    EXPECT_EQ(sent.use_count(), 1);
}

TEST_F(ExecutionManagerTest, ARequestThatEndsInMidQueueBlocksNothing) {
    const auto running = add("running");
    const auto before = add("before");
    const auto skipped = add("skipped", &ExecutionManager::enqueueApiRequest);
    skipped->notifyProcessed();
    add("after");

    skipped->fail(Error::Unknown);
    running->notifyFinished();
    before->notifyFinished();
    EXPECT_THAT(log, ElementsAre("running runs", "skipped ends 9", "running ends 0", "before runs",
                                 "before ends 0", "after runs"));
}

TEST_F(ExecutionManagerTest, FailsTheWaitingRequestsWithoutApplyingThem) {
    const auto logout = add("logout");
    add("first");
    add("second");
    manager.failLocalRequests();
    logout->notifyFinished();
    add("later");
    EXPECT_THAT(log,
                ElementsAre("logout runs", "first ends 2", "second ends 2", "logout ends 0", "later runs"));
}

TEST_F(ExecutionManagerTest, ALongQueueDoesNotOverflowTheStack) {
    Corvane::setLogLevel(log::Level::Warning);
    constexpr int count = 200'000;
    const auto first = add("first");
    int finished = 0;
    for (int i = 0; i < count; ++i)
        manager.enqueueLocalRequest(std::make_shared<InstantRequest>(), [&] { ++finished; });
    first->notifyFinished();
    EXPECT_EQ(finished, count);
}

} // namespace
} // namespace corvane
