#pragma once

#include "loop/loop.h"

#include <type_traits>

namespace corvane {

/// Calls `done(result)` on the loop, or at once if there is none. The result is moved all the way; an empty
/// `std::function` gets nothing.
template <class Done, class Result>
void deliver(Loop* loop, Done done, Result result) {
    if constexpr (!std::is_convertible_v<Done, bool> && std::is_constructible_v<bool, Done>) {
        if (!done)
            return;
    }
    Loop::postOrRun(
        loop, [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

/// A task that runs `work()` and delivers what it returns.
template <class Work, class Done>
Task workThenDeliver(Work work, Loop* loop, Done done) {
    return [work = std::move(work), loop, done = std::move(done)]() mutable {
        deliver(loop, std::move(done), work());
    };
}

} // namespace corvane
