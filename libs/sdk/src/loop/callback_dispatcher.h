#pragma once

#include "corvane/listeners.h"
#include "corvane/task_manager.h"
#include "data/mutable_action_data.h"

namespace corvane {

/// Runs each task at once, on the thread that posts it.
class SynchronousTaskManager : public TaskManager {
public:
    void wake() override { runPendingTasks(); }
};

/// Keeps the client's listeners, and turns each callback of the SDK into a task on the client's task manager.
///
/// Safe on any thread. A listener may call back into the dispatcher; other threads that register or remove a
/// listener wait until the running delivery is over, so a removed listener is never called afterwards.
class CallbackDispatcher : public MultiListener {
public:
    /// Without a task manager, listeners are called at once on the thread that raises the callback.
    explicit CallbackDispatcher(TaskManager* clientTaskManager);
    ~CallbackDispatcher() override;

    /// A new action with the process's next sequence number. `listener`, which may be null, hears of it
    /// until its finish.
    std::shared_ptr<MutableActionData> createAction(ActionType type, ActionListener* listener);

    /// Ends an action that will never be sent: its own listener, and no other, hears at once that `result`
    /// has finished, and is released.
    void finishUnsent(const ActionData& unsent, const std::shared_ptr<ActionData>& result);

    /// A global listener hears of every action, after the action's own listener. Null is ignored throughout.
    void addListener(ActionListener* listener);

    /// Drops it as a global listener, and as the listener of any action.
    void removeActionListener(ActionListener* listener);

    void addEventListener(EventListener* listener);
    void removeEventListener(EventListener* listener);

    /// Lets go of the client's task manager and of every listener. Listeners registered afterwards are
    /// called synchronously.
    void disable();

    /// Runs `task` where listeners are called.
    void post(Task task);

    void onActionStart(std::shared_ptr<ActionData> action) override;
    void onActionProcessed(std::shared_ptr<ActionData> action) override;
    void onActionProgress(std::shared_ptr<ActionData> action) override;
    void onActionError(std::shared_ptr<ActionData> action) override;
    void onActionFinish(std::shared_ptr<ActionData> action) override;
    void onEvent(std::shared_ptr<EventData> event) override;

private:
    class Registry;

    template <auto delivery, class Subject>
    void postDelivery(std::shared_ptr<Subject> subject);

    /// Shared with each `post` in progress, so that the client's is released only when none uses it.
    Guarded<std::shared_ptr<TaskManager>> taskManager;

    /// Queued deliveries may outlive the dispatcher, and refer to this weakly.
    const std::shared_ptr<Registry> registry;
};

} // namespace corvane
