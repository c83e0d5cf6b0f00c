#pragma once

#include "corvane/shared_ownership.h"
#include "corvane/types.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace corvane {

/// Hears what becomes of actions, on the thread of the client's task manager. Override the calls or give
/// callbacks. The start comes first and the finish last, each once.
class ActionListener : public SharedOwnership {
public:
    using Callback = std::function<void(std::shared_ptr<ActionData>)>;

    ActionListener() = default;
    explicit ActionListener(Callback finish);
    ActionListener(Callback progress, Callback finish);
    ActionListener(Callback error, Callback progress, Callback finish);
    ActionListener(Callback start, Callback error, Callback progress, Callback finish);

    void setOnActionStart(Callback callback) { startCallback = std::move(callback); }
    void setOnActionProgress(Callback callback) { progressCallback = std::move(callback); }
    void setOnActionError(Callback callback) { errorCallback = std::move(callback); }
    void setOnActionFinish(Callback callback) { finishCallback = std::move(callback); }

    virtual void onActionStart(std::shared_ptr<ActionData> action);

    /// The action's processor has taken it on. Results need not exist yet.
    virtual void onActionProcessed(std::shared_ptr<ActionData> action);

    /// The byte counts or the transfer of the action changed.
    virtual void onActionProgress(std::shared_ptr<ActionData> action);

    /// A failure on the way. The outcome is the action's error at the finish.
    virtual void onActionError(std::shared_ptr<ActionData> action);

    virtual void onActionFinish(std::shared_ptr<ActionData> action);

private:
    Callback startCallback;
    Callback errorCallback;
    Callback progressCallback;
    Callback finishCallback;
};

/// A listener for one action that frees itself when the SDK lets go of it. Hand it straight to a call of the
/// facade: `sdk.logout(whenFinished([](auto action) { ... }))`.
[[nodiscard]] ActionListener* whenFinished(ActionListener::Callback finish);

/// As `whenFinished`, with all the callbacks of `callbacks`.
[[nodiscard]] ActionListener* selfReleasing(ActionListener callbacks);

/// Lets a thread wait for an action. That thread must not be the one that delivers the callbacks.
class BlockingActionListener : public ActionListener {
public:
    /// Waits until the SDK has let go.
    ~BlockingActionListener() override;

    /// Waits for the next finish, without a time-out, and returns that action.
    std::shared_ptr<ActionData> waitForResult();

    void setReleased(bool released) override;
    void onActionProgress(std::shared_ptr<ActionData> action) override;
    void onActionFinish(std::shared_ptr<ActionData> action) override;

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::shared_ptr<ActionData> result;
    int holds = 0;
};

/// Hears of changes on the service and in the SDK, on the thread of the client's task manager.
class EventListener : public SharedOwnership {
public:
    using Callback = std::function<void(std::shared_ptr<EventData>)>;

    EventListener() = default;
    explicit EventListener(Callback callback) : eventCallback(std::move(callback)) {}

    void setOnEvent(Callback callback) { eventCallback = std::move(callback); }

    virtual void onEvent(std::shared_ptr<EventData> event);

private:
    Callback eventCallback;
};

/// The base of whatever listens to actions and events alike.
class MultiListener : public ActionListener, public EventListener {};

} // namespace corvane
