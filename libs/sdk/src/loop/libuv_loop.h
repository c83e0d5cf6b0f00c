#pragma once

#include "loop/threaded_loop.h"

#include <memory>
#include <unordered_map>

struct uv_loop_s;
struct uv_async_s;

namespace corvane {

/// The loop of the SDK. Its thread sleeps in libuv until there is a task, a timer or a socket event.
class LibuvLoop final : public ThreadedLoop {
public:
    LibuvLoop();
    /// Stops and joins the thread if the owner has not.
    ~LibuvLoop() override;

    void wake() override;

    void addPoll(Socket socket, int events, PollCallback callback) override;
    void removePoll(Socket socket) override;

    using Loop::addTimer;
    TimerHandle addTimer(std::uint64_t delayMs, TimerCallback callback) override;
    void removeTimer(TimerHandle timer) override;

    /// Null before `start`. To be used on the loop's thread only.
    uv_loop_s* getUvLoop() const { return uvLoop.get(); }

private:
    struct PollContext;
    struct TimerContext;

    /// libuv needs a handle's memory until it has closed the handle, so that is when a context is freed.
    struct Closer {
        template <class Context>
        void operator()(Context* context) const;
    };

    void init() override;
    void runOnce() override;
    void cleanup() override;

    void onWake();
    void onTimer(TimerContext& timer);

    std::unique_ptr<uv_loop_s> uvLoop;
    std::unique_ptr<uv_async_s> asyncHandle;
    std::mutex wakeMutex;
    bool wakeable = false;           ///< Whether `asyncHandle` is open; guarded by `wakeMutex`.
    std::atomic<bool> awake = false; ///< The thread will look at its tasks again before it sleeps.

    std::unordered_map<Socket, std::unique_ptr<PollContext, Closer>> polls;
    std::unordered_map<TimerHandle, std::unique_ptr<TimerContext, Closer>> timers;
    std::uint64_t timersAdded = 0;
};

} // namespace corvane
