#pragma once

#include "corvane/task_manager.h"

#include <condition_variable>
#include <thread>
#include <vector>

namespace corvane {

/// Threads for work that can run side by side. Tasks start in the order of posting, and a thread is started
/// only when a task finds none free.
class WorkerPool {
public:
    /// Has a thread for each core, from 2 to 8.
    WorkerPool();
    /// Waits for the running tasks, and drops those that have not started.
    ~WorkerPool();

    /// Any thread.
    void post(Task task);

    std::size_t getThreadLimit() const { return threadLimit; }

private:
    void work();
    Task takeTask();

    const std::size_t threadLimit;
    std::mutex mutex;
    std::condition_variable taskPosted;
    std::deque<Task> queue;
    std::vector<std::thread> threads;
    std::size_t idleThreads = 0;
    bool stopping = false;
};

} // namespace corvane
