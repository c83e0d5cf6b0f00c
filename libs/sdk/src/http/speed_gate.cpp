#include "http/speed_gate.h"

#include "corvane/log.h"

#include <algorithm>
#include <utility>

namespace corvane {

bool SpeedGate::pass(Waiter& waiter, std::size_t bytes) {
    if (traffic.limit == 0)
        return true;
    const bool othersWait = timer != Loop::invalidTimer();
    if (!othersWait && hasRoomFor(bytes))
        return true;

    if (std::ranges::find(queue, &waiter, &Turn::waiter) == queue.end())
        queue.push_back({&waiter, bytes});
    checkLater();
    return false;
}

void SpeedGate::forget(Waiter& waiter) {
    std::erase_if(queue, [&](const Turn& turn) { return turn.waiter == &waiter; });
    if (queue.empty())
        loop.removeTimer(std::exchange(timer, {}));
}

bool SpeedGate::hasRoomFor(std::size_t bytes) {
    const std::uint64_t limit = traffic.limit;
    const std::uint64_t speed = traffic.meter.getSpeed();
    // An idle line takes any chunk, or one that is larger than the limit would wait for ever.
    return limit == 0 || speed == 0 || speed + bytes / traffic.meter.getWindowSeconds() <= limit;
}

void SpeedGate::checkLater() {
    constexpr std::chrono::milliseconds interval(100);
    if (timer == Loop::invalidTimer())
        timer = loop.addTimer(interval, [this] { resumeWaiters(); });
}

void SpeedGate::resumeWaiters() {
    LOG_TRACE("[net] Resuming {} paused requests", queue.size());
    timer = {};
    // A resumed transfer may be back in the queue, and the timer running, before `resume` returns.
    while (timer == Loop::invalidTimer() && !queue.empty()) {
        const Turn turn = queue.front();
        if (!hasRoomFor(turn.bytes))
            return checkLater();
        queue.pop_front();
        turn.waiter->resume();
    }
}

} // namespace corvane
