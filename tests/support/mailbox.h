#pragma once

#include "support/test_loop.h"

namespace corvane::test {

/// What other threads report, for the test to take in order.
template <class Value>
class Mailbox {
public:
    void put(Value value) {
        const std::lock_guard lock(mutex);
        values.push_back(std::move(value));
        arrived.notify_all();
    }

    /// Waits for the next value; throws if it does not come.
    Value take() {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, patience, [this] { return !values.empty(); }))
            throw std::runtime_error("waited in vain");
        Value value = std::move(values.front());
        values.pop_front();
        return value;
    }

    std::vector<Value> take(std::size_t count) {
        std::vector<Value> taken;
        while (taken.size() < count)
            taken.push_back(take());
        return taken;
    }

    bool empty() const {
        const std::lock_guard lock(mutex);
        return values.empty();
    }

private:
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Value> values;
};

} // namespace corvane::test
