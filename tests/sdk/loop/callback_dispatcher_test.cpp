#include "loop/callback_dispatcher.h"

#include "data/mutable_event_data.h"

#include <gmock/gmock.h>

#include <deque>
#include <future>
#include <latch>
#include <thread>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;
using Action = std::shared_ptr<ActionData>;

template <class Base>
struct Counted : Base {
    using Base::Base;
    void setReleased(bool released) override { holds += released ? -1 : 1; }

    std::atomic<int> holds = 0;
};

class CallbackDispatcherTest : public testing::Test {
protected:
    ActionListener::Callback note(std::string line) {
        return [this, line](const Action&) { journal.push_back(line); };
    }

    Counted<ActionListener> listener(const std::string& name) {
        return {note(name + " start"), note(name + " error"), note(name + " progress"),
                note(name + " finish")};
    }

    Journal deliver() {
        client.runPendingTasks();
        return std::exchange(journal, {});
    }

    Journal journal;
    Counted<TaskManager> client;
    Counted<ActionListener> own = listener("own");
    Counted<ActionListener> global = listener("global");
    std::optional<CallbackDispatcher> dispatcher{&client};
};

TEST_F(CallbackDispatcherTest, DeliversInOrderOnTheClientsTaskManagerUntilTheFinish) {
    dispatcher->addListener(&global);
    dispatcher->addListener(&global);
    const auto action = dispatcher->createAction(ActionType::Upload, &own);
    dispatcher->onActionStart(action);
    dispatcher->onActionError(action);
    dispatcher->onActionFinish(action);
    dispatcher->onActionProgress(action);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(own.holds, 1);

    EXPECT_THAT(deliver(), ElementsAre("own start", "global start", "own error", "global error", "own finish",
                                       "global finish", "global progress"));
    EXPECT_EQ(own.holds, 0);
    EXPECT_EQ(global.holds, 1);
}

TEST_F(CallbackDispatcherTest, ARemovedListenerMissesWhatIsAlreadyQueued) {
    dispatcher->addListener(&own);
    dispatcher->onActionFinish(dispatcher->createAction(ActionType::Ping, &own));
    dispatcher->onActionFinish(dispatcher->createAction(ActionType::Ping, &own));
    EXPECT_EQ(own.holds, 3);

    dispatcher->removeActionListener(&own);
    EXPECT_EQ(own.holds, 0);
    EXPECT_THAT(deliver(), IsEmpty());
}

TEST_F(CallbackDispatcherTest, AListenerMayRemoveItselfAndOthersWhileItIsCalled) {
    auto captured = std::make_shared<std::string>("still alive");
    const std::weak_ptr watch = captured;
    ActionListener* first = nullptr;
    first = whenFinished([&, captured = std::move(captured)](const Action&) {
        dispatcher->removeActionListener(first);
        dispatcher->removeActionListener(&global);
        journal.push_back(watch.expired() ? "freed" : *captured);
    });
    dispatcher->addListener(first);
    dispatcher->addListener(&global);
    dispatcher->onActionFinish(dispatcher->createAction(ActionType::Ping, nullptr));

    EXPECT_THAT(deliver(), ElementsAre("still alive"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(CallbackDispatcherTest, AnUnsentActionFinishesForItsOwnListenerAlone) {
    dispatcher->addListener(&global);
    const auto action = dispatcher->createAction(ActionType::Download, &own);
    dispatcher->finishUnsent(*action, action);

    EXPECT_THAT(deliver(), ElementsAre("own finish"));
    EXPECT_EQ(own.holds, 0);
}

TEST_F(CallbackDispatcherTest, EventsReachAListenerUntilItIsRemoved) {
    Counted<EventListener> events([&](const auto&) {
        journal.push_back("event");
        dispatcher->removeEventListener(&events);
    });
    dispatcher->addEventListener(&events);
    dispatcher->onEvent(std::make_shared<MutableEventData>(EventType::AccountReady));
    dispatcher->onEvent(std::make_shared<MutableEventData>(EventType::LoggedOut));

    EXPECT_THAT(deliver(), ElementsAre("event"));
    EXPECT_EQ(events.holds, 0);
}

TEST_F(CallbackDispatcherTest, DisablingReleasesEverythingAndDeliversAtOnceToNewListeners) {
    dispatcher->addListener(&global);
    dispatcher->onActionStart(dispatcher->createAction(ActionType::Upload, &own));
    EXPECT_EQ(client.holds, 1);
    dispatcher->disable();
    EXPECT_EQ(client.holds, 0);
    EXPECT_EQ(own.holds, 0);
    EXPECT_EQ(global.holds, 0);

    dispatcher->onActionFinish(dispatcher->createAction(ActionType::Destroy, &own));
    EXPECT_THAT(journal, ElementsAre("own finish"));
    EXPECT_THAT(deliver(), ElementsAre("own finish"));
}

TEST_F(CallbackDispatcherTest, QueuedDeliveriesMayOutliveTheDispatcher) {
    dispatcher->onActionFinish(dispatcher->createAction(ActionType::Ping, &own));
    dispatcher.reset();

    EXPECT_THAT(deliver(), IsEmpty());
    EXPECT_EQ(client.holds, 0);
    EXPECT_EQ(own.holds, 0);
}

TEST_F(CallbackDispatcherTest, DisablingWhileTheSdkReportsCallsNobodyOnItsThread) {
    const auto action = dispatcher->createAction(ActionType::Upload, &own);
    std::promise<void> reporting;
    {
        const std::jthread sdk([&](const std::stop_token& stop) {
            reporting.set_value();
            do
                dispatcher->onActionProgress(action);
            while (!stop.stop_requested());
        });
        reporting.get_future().wait();
        dispatcher->disable();
    }
    EXPECT_THAT(deliver(), IsEmpty());
    EXPECT_EQ(client.holds, 0);
}

// Each listener, called on its own SDK's thread, starts an action of the other SDK object.
TEST(CallbackDispatchers, ListenersMayStartActionsOfEachOtherAtOnce) {
    // The listeners belong to the client, so they outlive the dispatchers that still hold them.
    std::array<Counted<ActionListener>, 2> started;
    std::deque<Counted<ActionListener>> finishing;
    std::array<CallbackDispatcher, 2> dispatchers{CallbackDispatcher(nullptr), CallbackDispatcher(nullptr)};
    std::latch bothCalled(2);
    for (std::size_t index : {0, 1}) {
        CallbackDispatcher& other = dispatchers.at(1 - index);
        finishing.emplace_back([&, index](const Action&) {
            bothCalled.arrive_and_wait();
            other.createAction(ActionType::Ping, &started.at(index));
        });
    }
    {
        std::vector<std::jthread> sdks;
        for (std::size_t index : {0, 1}) {
            sdks.emplace_back([&, index] {
                CallbackDispatcher& own = dispatchers.at(index);
                own.onActionFinish(own.createAction(ActionType::Ping, &finishing.at(index)));
            });
        }
    }
    EXPECT_EQ(started[0].holds + started[1].holds, 2);
}

} // namespace
} // namespace corvane
