#pragma once

#include <functional>
#include <memory>

/// Joins calls that are under way side by side. Each takes a copy and calls it once, when it has been
/// answered; the last of them runs the task. With no call to wait for, it runs at once.
inline std::function<void()> whenAll(std::size_t count, std::function<void()> task) {
    if (count == 0)
        task();
    return [pending = std::make_shared<std::size_t>(count), task = std::move(task)] {
        if (--*pending == 0)
            task();
    };
}
