#include "loop/loop.h"

#include <algorithm>

namespace corvane {

void Loop::postOrRun(TaskManager* target, Task task) {
    if (target)
        target->post(std::move(task));
    else
        task();
}

void Loop::post(Task task) {
    if (!stopped)
        TaskManager::post(std::move(task));
}

TimerHandle Loop::addTimer(std::chrono::milliseconds delay, Task task) {
    return addTimer(std::max<std::int64_t>(delay.count(), 0),
                    [task = std::move(task)](TimerHandle) { task(); });
}

} // namespace corvane
