#pragma once

#include "api/api_manager.h"
#include "api/session.h"
#include "corvane/event_data.h"
#include "corvane/listeners.h"
#include "corvane/settings.h"
#include "data/mutable_action_data.h"
#include "support/mailbox.h"
#include "support/temp_folder.h"

namespace corvane::test {

/// A running engine without a facade, for tests of what lies behind one.
class TestEngine final : private MultiListener {
public:
    explicit TestEngine(const Deployment& deployment = {});
    ~TestEngine() override;

    /// Runs a function on the main loop, the only place where the engine may be used.
    template <class Function>
    auto run(Function function) {
        return loop.run([&] { return function(*api); });
    }

    /// Runs an operation on the main loop and waits until it calls its completion.
    void wait(std::function<void(ApiManager&, Task done)> operation);

    void send(const Action& action);
    /// Sends an action of this type and waits for its finish.
    Error call(ActionType type);

    /// A session that the engine takes on trust.
    static Session madeUpSession();
    void startSession(Session session = madeUpSession());

    TempFolder cacheFolder;
    Mailbox<std::shared_ptr<ActionData>> finishedActions;
    Mailbox<std::shared_ptr<EventData>> events;

private:
    void onActionFinish(std::shared_ptr<ActionData> action) override {
        finishedActions.put(std::move(action));
    }
    void onEvent(std::shared_ptr<EventData> event) override { events.put(std::move(event)); }

    TestLoop loop;
    std::unique_ptr<ApiManager> api;
};

} // namespace corvane::test
