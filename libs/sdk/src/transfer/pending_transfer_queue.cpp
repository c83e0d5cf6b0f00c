#include "transfer/pending_transfer_queue.h"

#include <utility>

namespace corvane {

void PendingTransferQueue::push(Transfer transfer) {
    transfer->setPriority(++lastPriority);
    runnable.emplace_hint(runnable.end(), lastPriority, std::move(transfer));
}

void PendingTransferQueue::pushAfter(std::chrono::milliseconds delay, Transfer transfer, Task due) {
    const int64_t priority = transfer->getPriority();
    const TimerHandle timer = loop.addTimer(delay, [this, priority, due = std::move(due)] {
        runnable.emplace(priority, std::move(retrying.extract(priority).mapped().transfer));
        due();
    });
    retrying.emplace(priority, Retry{std::move(transfer), timer});
}

Transfer PendingTransferQueue::takeNext() {
    return runnable.empty() ? nullptr : std::move(runnable.extract(runnable.begin()).mapped());
}

Transfer PendingTransferQueue::peek(std::size_t skipped) const {
    return skipped < runnable.size() ? std::next(runnable.begin(), std::ptrdiff_t(skipped))->second : nullptr;
}

std::vector<Transfer> PendingTransferQueue::takeAll() {
    std::vector<Transfer> all;
    for (auto& [priority, retry] : std::exchange(retrying, {})) {
        loop.removeTimer(retry.timer);
        all.push_back(std::move(retry.transfer));
    }
    while (Transfer transfer = takeNext())
        all.push_back(std::move(transfer));
    return all;
}

} // namespace corvane
