#pragma once

#include "corvane/task_manager.h"

#include <chrono>
#include <memory>

namespace corvane {

/// The wall clock that backups run by. This one is the system's; tests put their own into the settings.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point now() const { return std::chrono::system_clock::now(); }

    /// A clock that knows when it is set runs `onSet` then, on any thread, for as long as that exists.
    virtual void watch([[maybe_unused]] std::weak_ptr<Task> onSet) {}
};

} // namespace corvane
