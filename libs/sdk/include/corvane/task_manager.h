#pragma once

#include "corvane/shared_ownership.h"

#include <deque>
#include <functional>
#include <mutex>

namespace corvane {

using Task = std::function<void()>;

/// How work crosses threads: any thread posts a task, and the thread that owns the manager runs it later.
/// Tasks still queued when the manager is destroyed never run.
class TaskManager : public SharedOwnership {
public:
    TaskManager() = default;
    explicit TaskManager(Task wakeDelegate);

    /// Queues the task, unless it is empty, and wakes the owner. Any thread.
    virtual void post(Task task);

    /// Called on the posting thread; arranges for the owner to call `runPendingTasks` soon.
    virtual void wake();

    /// Runs tasks in the order of posting until none is left, those posted meanwhile included.
    virtual void runPendingTasks();

private:
    Task takeTask();

    std::mutex queueMutex;
    std::deque<Task> queue;
    Task wakeDelegate;
};

} // namespace corvane
