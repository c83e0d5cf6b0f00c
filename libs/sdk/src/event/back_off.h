#pragma once

#include "api/api_manager.h"
#include "loop/loop.h"

namespace corvane {

/// Repeats something that failed: the first time at once, then after ever longer waits. Main loop only;
/// `reset` it before that loop stops.
class BackOff {
public:
    explicit BackOff(ApiManager& api) : api(api) {}

    /// Replaces a repetition that is still waiting.
    void schedule(Task repeat);

    /// Drops a waiting repetition, and forgets the failures.
    void reset();

private:
    ApiManager& api;
    int failures = 0;
    TimerHandle timer{};
};

} // namespace corvane
