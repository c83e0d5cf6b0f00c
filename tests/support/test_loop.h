#pragma once

#include "loop/libuv_loop.h"

#include <future>
#include <stdexcept>
#include <tuple>

namespace corvane::test {

/// How long a test waits for something that should come at once, before it gives up.
inline constexpr std::chrono::seconds patience{60};

/// The value of a future; throws if it does not come.
template <class Value>
Value await(std::future<Value> future) {
    if (future.wait_for(patience) != std::future_status::ready)
        throw std::runtime_error("waited in vain");
    return future.get();
}

/// Runs a function on a loop and returns its result.
template <class Function>
auto runOn(TaskManager& loop, Function function) {
    auto task = std::make_shared<std::packaged_task<decltype(function())()>>(std::move(function));
    auto future = task->get_future();
    loop.post([task] { (*task)(); });
    return await(std::move(future));
}

/// A completion callback that the test can wait for. Copies share one result; a second call throws.
///
///     Completion<bool> done;
///     files.remove(path, done);
///     EXPECT_TRUE(done.wait());
///
/// `wait` gives nothing, the one value, or a tuple of the values.
template <class... Values>
class Completion {
public:
    void operator()(Values... values) const { promise->set_value({std::move(values)...}); }

    auto wait() {
        [[maybe_unused]] auto values = await(promise->get_future());
        if constexpr (sizeof...(Values) == 1)
            return std::get<0>(std::move(values));
        else if constexpr (sizeof...(Values) > 1)
            return values;
    }

private:
    using Promise = std::promise<std::tuple<Values...>>;
    std::shared_ptr<Promise> promise = std::make_shared<Promise>();
};

/// A running loop. Call `finish` before destroying what its tasks use.
class TestLoop {
public:
    TestLoop() { loop.start(); }

    LibuvLoop* get() { return &loop; }
    LibuvLoop* operator->() { return &loop; }

    template <class Function>
    auto run(Function function) {
        return runOn(loop, std::move(function));
    }

    /// Waits for the tasks posted so far.
    void drain() {
        run([] {});
    }

    /// Runs what is queued and ends the thread.
    void finish() {
        if (loop.isRunning()) {
            loop.stop();
            loop.join();
        }
    }

private:
    LibuvLoop loop;
};

} // namespace corvane::test
