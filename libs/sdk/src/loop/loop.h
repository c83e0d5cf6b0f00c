#pragma once

#include "corvane/task_manager.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace corvane {

/// Names a pending timer. A loop never gives a handle out twice, so one that is kept too long is harmless.
enum class TimerHandle : std::uint64_t {};

/// A task manager with a thread of its own, on which tasks, timers and socket polls run one at a time.
///
/// A loop is started once. It discards what is posted before `start` and after `stop`; tasks queued before
/// `stop` still run. Stopping cancels no timer and no poll: the thread lives on until the timers have fired
/// and the polls are removed, so owners remove theirs first.
class Loop : public TaskManager {
public:
    using Socket = std::uint64_t;
    using PollCallback = std::function<void(Socket socket, int events)>;
    using TimerCallback = std::function<void(TimerHandle)>;

    static constexpr int readable = 1;
    static constexpr int writable = 2;

    /// The handle that names no timer; the same as `TimerHandle{}`.
    static constexpr TimerHandle invalidTimer() { return {}; }

    /// Posts the task; runs it at once if there is no target.
    static void postOrRun(TaskManager* target, Task task);

    // For the owner.

    /// Returns once the thread accepts tasks.
    virtual void start() = 0;
    virtual void join() = 0;

    // For any thread.

    void post(Task task) override;
    /// Does not wait.
    virtual void stop() = 0;
    bool isRunning() const { return !stopped; }
    /// The constructing thread's until the loop is started.
    std::thread::id getThreadId() const { return threadId; }

    // For the loop's own thread.

    /// Watches a socket, or changes what is watched for. An empty callback keeps the one given before.
    virtual void addPoll(Socket socket, int events, PollCallback callback) = 0;
    /// Ignores a socket that is not watched.
    virtual void removePoll(Socket socket) = 0;

    /// The timer fires once.
    virtual TimerHandle addTimer(std::uint64_t delayMs, TimerCallback callback) = 0;
    TimerHandle addTimer(std::chrono::milliseconds delay, Task task);
    /// Ignores the invalid handle and a timer that has fired.
    virtual void removeTimer(TimerHandle timer) = 0;

protected:
    std::atomic<bool> stopped = true;
    std::atomic<std::thread::id> threadId = std::this_thread::get_id();
};

} // namespace corvane
