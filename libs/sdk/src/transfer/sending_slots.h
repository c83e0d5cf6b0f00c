#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace corvane {

/// Lets a few contents travel at once; the others wait, in the order in which they asked. One thread only.
class SendingSlots {
public:
    /// Called when a slot is free. It takes the slot by returning true, and must then `free` it; one whose
    /// owner has gone returns false, and the slot goes to the next.
    using Waiter = std::function<bool()>;

    explicit SendingSlots(std::size_t count) : count(count) {}

    void wait(Waiter waiter) {
        waiting.push_back(std::move(waiter));
        handOut();
    }

    void free() {
        --taken;
        handOut();
    }

    /// Forgets those that wait.
    void clear() { waiting.clear(); }

private:
    void handOut() {
        while (taken < count && !waiting.empty()) {
            Waiter next = std::move(waiting.front());
            waiting.pop_front();
            // Counted first, since the waiter may free its slot at once.
            ++taken;
            if (!next())
                --taken;
        }
    }

    const std::size_t count;
    std::size_t taken = 0;
    std::deque<Waiter> waiting;
};

} // namespace corvane
