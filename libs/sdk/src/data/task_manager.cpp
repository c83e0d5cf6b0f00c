#include "corvane/task_manager.h"

namespace corvane {

TaskManager::TaskManager(Task wakeDelegate) : wakeDelegate(std::move(wakeDelegate)) {}

void TaskManager::post(Task task) {
    if (task) {
        const std::lock_guard lock(queueMutex);
        queue.push_back(std::move(task));
    }
    wake();
}

void TaskManager::wake() {
    if (wakeDelegate)
        wakeDelegate();
}

void TaskManager::runPendingTasks() {
    while (const Task task = takeTask())
        task();
}

Task TaskManager::takeTask() {
    const std::lock_guard lock(queueMutex);
    if (queue.empty())
        return {};
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
}

} // namespace corvane
