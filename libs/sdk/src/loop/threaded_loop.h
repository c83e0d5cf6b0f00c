#pragma once

#include "loop/loop.h"

#include <condition_variable>

namespace corvane {

/// The thread of a loop: how it starts, runs and ends.
class ThreadedLoop : public Loop {
public:
    void start() override;
    void stop() override;

    /// Throws `std::system_error` as `std::thread::join` does.
    void join() override;

    /// For a loop that must end from its own thread, where it cannot be joined: once stopped, it deletes
    /// itself. The owner gives it up: `loop.release()->detach()`.
    void detach();

protected:
    /// For the destructor of the concrete loop, whose members the thread uses.
    void stopAndJoin();

    // The life of the thread, in order.
    virtual void init() = 0;
    virtual void runOnce() = 0;
    virtual void cleanup() = 0;

private:
    void loop();

    std::thread thread;
    std::mutex startMutex;
    std::condition_variable startCondition;
    std::atomic<bool> selfDeleting = false;
};

} // namespace corvane
