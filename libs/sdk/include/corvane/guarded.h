#pragma once

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

namespace corvane {

/// A value that one thread may read while another replaces it.
template <class Value>
class Guarded {
public:
    Value get() const {
        const std::lock_guard lock(mutex);
        return value;
    }

    void set(Value replacement) {
        const std::lock_guard lock(mutex);
        std::swap(value, replacement); // The old value dies outside the lock.
    }

private:
    mutable std::mutex mutex;
    Value value{};
};

/// Numbers need no lock.
template <class Value>
requires std::is_trivially_copyable_v<Value>
class Guarded<Value> {
public:
    Guarded(Value initial = {}) : value(initial) {}

    Value get() const { return value.load(std::memory_order_acquire); }
    void set(Value replacement) { value.store(replacement, std::memory_order_release); }

private:
    std::atomic<Value> value;
};

} // namespace corvane
