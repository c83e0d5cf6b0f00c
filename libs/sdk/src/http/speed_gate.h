#pragma once

#include "http/http_module.h"

#include <deque>

namespace corvane {

/// Holds the transfers of one direction to its speed limit. Those that must wait go on in the order they
/// came. Lives on the HTTP loop.
class SpeedGate {
public:
    class Waiter {
    public:
        /// There is room again: offer the chunk once more.
        virtual void resume() = 0;

    protected:
        ~Waiter() = default;
    };

    SpeedGate(Loop& loop, HttpModule::Traffic& traffic) : loop(loop), traffic(traffic) {}

    /// Whether the chunk may move now. If not, the waiter is resumed later.
    bool pass(Waiter& waiter, std::size_t bytes);

    /// Must be called before a waiter is destroyed.
    void forget(Waiter& waiter);

private:
    struct Turn {
        Waiter* waiter;
        std::size_t bytes;
    };

    bool hasRoomFor(std::size_t bytes);
    void checkLater();
    void resumeWaiters();

    Loop& loop;
    HttpModule::Traffic& traffic;
    std::deque<Turn> queue;
    TimerHandle timer{};
};

} // namespace corvane
