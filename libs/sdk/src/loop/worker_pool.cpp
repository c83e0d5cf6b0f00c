#include "loop/worker_pool.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr unsigned fewestThreads = 2;
constexpr unsigned mostThreads = 8;
} // namespace

WorkerPool::WorkerPool()
    : threadLimit(std::clamp(std::thread::hardware_concurrency(), fewestThreads, mostThreads)) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    taskPosted.notify_all();
    for (auto& thread : threads)
        thread.join();
}

void WorkerPool::post(Task task) {
    std::unique_lock lock(mutex);
    if (stopping || !task)
        return;
    queue.push_back(std::move(task));
    if (queue.size() > idleThreads && threads.size() < threadLimit)
        threads.emplace_back(&WorkerPool::work, this);
    lock.unlock(); // Or the woken thread would at once wait for it.
    taskPosted.notify_one();
}

void WorkerPool::work() {
    while (const Task task = takeTask())
        task();
}

Task WorkerPool::takeTask() {
    std::unique_lock lock(mutex);
    ++idleThreads;
    taskPosted.wait(lock, [this] { return stopping || !queue.empty(); });
    --idleThreads;
    if (stopping)
        return {};
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
}

} // namespace corvane
