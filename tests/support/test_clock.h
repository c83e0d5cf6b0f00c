#pragma once

#include "backup/clock.h"
#include "corvane/guarded.h"

#include <vector>

namespace corvane::test {

/// A clock that stands still until it is set: `settings.setClock(clock)`. Times are Unix seconds.
class TestClock final : public Clock {
public:
    explicit TestClock(int64_t time) : time(time) {}

    /// The backups that are due by then start before any operation that is called afterwards.
    void set(int64_t newTime) {
        time.set(newTime);
        const std::lock_guard lock(mutex);
        for (const auto& watcher : watchers) {
            if (const auto onSet = watcher.lock())
                (*onSet)();
        }
    }

    void advance(std::chrono::seconds by) { set(time.get() + by.count()); }

    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::from_time_t(time.get());
    }

    void watch(std::weak_ptr<Task> onSet) override {
        const std::lock_guard lock(mutex);
        watchers.push_back(std::move(onSet));
    }

private:
    Guarded<int64_t> time;
    std::mutex mutex;
    std::vector<std::weak_ptr<Task>> watchers;
};

} // namespace corvane::test
