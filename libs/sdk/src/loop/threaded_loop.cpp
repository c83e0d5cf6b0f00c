#include "loop/threaded_loop.h"

#include "corvane/log.h"

namespace corvane {

void ThreadedLoop::start() {
    if (!stopped)
        return;
    std::unique_lock lock(startMutex);
    thread = std::thread(&ThreadedLoop::loop, this);
    startCondition.wait(lock, [this] { return !stopped; });
}

void ThreadedLoop::stop() {
    if (!stopped.exchange(true))
        wake();
}

void ThreadedLoop::join() {
    thread.join();
}

void ThreadedLoop::detach() {
    selfDeleting = true;
    thread.detach();
}

void ThreadedLoop::stopAndJoin() {
    stop();
    if (thread.joinable())
        join();
}

void ThreadedLoop::loop() {
    threadId = std::this_thread::get_id();
    init();
    {
        const std::lock_guard lock(startMutex);
        stopped = false;
        startCondition.notify_one();
    }

    // At least one pass, so that the tasks of a loop that is stopped right after its start still run.
    do
        runOnce();
    while (!stopped);
    cleanup();

    if (selfDeleting) {
        LOG_DEBUG("Self-deleting threaded loop");
        delete this;
    }
}

} // namespace corvane
