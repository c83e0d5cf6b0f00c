#include "action/action_rules.h"
#include "execution/execution_manager.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using Script = std::function<void(ActionProcessor&, const Action&)>;

/// Refuses an action with a negative number.
class ScriptedAction final : public ActionProcessor {
public:
    ScriptedAction(ApiManager& api, ActionListener& listener, Script script)
        : ActionProcessor(api, listener), script(std::move(script)) {}

private:
    bool validateParameters(const Action& action) const override { return action->getNumber() >= 0; }
    void process(const Action& action) override { script(*this, action); }

    const Script script;
};

class Recorder final : public ActionListener {
public:
    void onActionStart(std::shared_ptr<ActionData>) override { log.push_back("start"); }
    void onActionProcessed(std::shared_ptr<ActionData>) override { log.push_back("processed"); }
    void onActionProgress(std::shared_ptr<ActionData>) override { log.push_back("progress"); }
    void onActionError(std::shared_ptr<ActionData>) override { log.push_back("error"); }
    void onActionFinish(std::shared_ptr<ActionData> action) override {
        log.push_back(fmt::format("finish {}", toNumber(action->getErrorCode())));
    }

    std::vector<std::string> log;
};

Action makeAction(ActionType type, int number = 0) {
    auto action = std::make_shared<MutableActionData>(type);
    action->setNumber(number);
    return action;
}

void succeed(ActionProcessor& processor, const Action& action) {
    processor.finish(action);
}

class ActionProcessorTest : public testing::Test {
protected:
    /// What the listener hears of the action. Without a script its type has no processor.
    std::vector<std::string> run(const Action& action, Script script = succeed) {
        recorder.log.clear();
        std::optional<ExecutionManager> manager;
        engine.run([&](ApiManager& api) {
            manager.emplace(api, recorder);
            if (script)
                manager->getDirectory().add<ScriptedAction>(action->getType(), script);
            manager->enqueueAction(action);
            EXPECT_THAT(recorder.log, testing::IsEmpty()) << "a listener must not run inside a processor";
        });
        return engine.run([&](ApiManager&) { return recorder.log; });
    }

    test::TestEngine engine;
    Recorder recorder;
};

TEST_F(ActionProcessorTest, ReportsInOrderAndNothingAfterTheFinish) {
    const auto action = makeAction(ActionType::Test);
    const auto log = run(action, [](ActionProcessor& processor, const Action& action) {
        for (int twice = 0; twice < 2; ++twice) {
            processor.notifyProgress(action);
            processor.notifyError(action);
            processor.finish(action, Error::Expired);
        }
    });
    EXPECT_THAT(log, ElementsAre("start", "processed", "progress", "error", "finish 6"));
    EXPECT_TRUE(action->isProcessed() && action->isFinished());
}

TEST_F(ActionProcessorTest, ChecksParametersThenSessionThenWriteAccess) {
    const auto endsWith = [](const char* finish) { return ElementsAre("start", "processed", finish); };
    const auto unreached = [](ActionProcessor&, const Action&) { ADD_FAILURE(); };

    EXPECT_THAT(run(makeAction(ActionType::AddNodes, -1), unreached), endsWith("finish 5"));
    EXPECT_THAT(run(makeAction(ActionType::GetChildren), unreached), endsWith("finish 2"));
    EXPECT_THAT(run(makeAction(ActionType::Upload)), endsWith("finish 0"));

    Session reader = test::TestEngine::madeUpSession();
    reader.accessLevel = AccessLevel::ReadOnly;
    engine.startSession(reader);
    EXPECT_THAT(run(makeAction(ActionType::GetChildren)), endsWith("finish 0"));
    EXPECT_THAT(run(makeAction(ActionType::AddNodes), unreached), endsWith("finish 2"));
}

TEST_F(ActionProcessorTest, ANumberThatIsNoTypeIsIgnored) {
    EXPECT_THAT(run(makeAction(ActionType{-1}), nullptr), testing::IsEmpty());
}

TEST_F(ActionProcessorTest, TheOwnerOfABackupHearsOfItsFinishFirst) {
    ActionListener owner([&](auto) { recorder.log.push_back("owner"); });
    const auto ownedAction = [&](ActionType type) {
        auto action = makeAction(type);
        action->setOwnerListener(&owner);
        return action;
    };
    EXPECT_THAT(run(ownedAction(ActionType::Backup)), ElementsAre("start", "processed", "owner", "finish 0"));
    EXPECT_THAT(run(ownedAction(ActionType::Upload)), ElementsAre("start", "processed", "finish 0"));
}

TEST(ActionRulesTest, FollowTheParameters) {
    using enum ActionType;
    struct Case {
        ActionType type;
        void (*fill)(MutableActionData&);
        bool session;
        bool write;
    };
    const Case cases[] = {
        {AccountInfo, [](auto&) {}, true, false},
        {AccountInfo, [](auto& a) { a.setLink(""); }, false, false},
        {AccountInfo, [](auto& a) { a.setAccountHandle(9); }, false, false},
        {CreateAccount, [](auto&) {}, true, false},
        {CreateAccount, [](auto& a) { a.setText("id"); }, false, false},
        {Login, [](auto& a) { a.setPassword("p"); }, true, false},
        {Login, [](auto& a) { a.setPassword("p"), a.setEmail("e"); }, false, false},
        {JoinLink, [](auto&) {}, true, true},
        {JoinLink, [](auto& a) { a.setLink("l"); }, false, false},
        {JoinLink, [](auto& a) { a.setLink("l"), a.setAccountHandle(9); }, true, false},
        {JoinLink, [](auto& a) { a.setText("id"), a.setAccountHandle(9); }, false, false},
        {SubscriptionOptions, [](auto&) {}, false, false},
        {SubscriptionOptions, [](auto& a) { a.setNumber(4); }, true, true},
        {Coupons, [](auto&) {}, true, false},
        {Coupons, [](auto& a) { a.setNumber3(2); }, true, true},
        {Coupons, [](auto& a) { a.setNumber3(3); }, false, false},
        {RevokeAccountAccess, [](auto&) {}, true, false},
        {RevokeAccountAccess, [](auto& a) { a.setUserHandle(9); }, true, true},
        {ManageSecrets, [](auto& a) { a.setNumber(3); }, true, false},
        {ManageSecrets, [](auto& a) { a.setNumber(7); }, true, true},
        {ManageSharedDrives, [](auto&) {}, true, false},
        {ManageSharedDrives, [](auto& a) { a.setName("n"); }, true, true},
        {ManageSharedDrives, [](auto& a) { a.setNodeHandle(9); }, true, true},
        {ManageSharedDrives, [](auto& a) { a.setNodeHandle(9), a.setNumber(1); }, true, false},
        {ManageSharedDrives, [](auto& a) { a.setNodeHandle(9), a.setNumber(1), a.setAccountHandle(9); }, true,
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("case {}, {}", &each - cases, getActionTypeName(each.type)));
        MutableActionData action(each.type);
        each.fill(action);
        EXPECT_EQ(requiresSession(action), each.session);
        EXPECT_EQ(isWriteAction(action), each.write);
    }
}

} // namespace
} // namespace corvane
