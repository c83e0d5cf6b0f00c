#pragma once

#include "loop/loop.h"
#include "transfer/transfer_listener.h"

#include <map>

namespace corvane {

/// The transfers of one action that wait for a processor, oldest first. Main loop only.
class PendingTransferQueue {
public:
    explicit PendingTransferQueue(Loop& loop) : loop(loop) {}

    /// Gives the transfer its place, which is its priority.
    void push(Transfer transfer);

    /// Puts a transfer back in its place once `delay` has passed, and then calls `due`. The timer keeps the
    /// loop running, so empty the queue before that stops.
    void pushAfter(std::chrono::milliseconds delay, Transfer transfer, Task due);

    /// The oldest transfer that may run now; null if there is none.
    Transfer takeNext();

    /// The one that would run after `skipped` others; null if there is none.
    Transfer peek(std::size_t skipped) const;

    /// Empties the queue, and gives all that it held.
    std::vector<Transfer> takeAll();

    std::size_t getCount() const { return runnable.size() + retrying.size(); }

private:
    struct Retry {
        Transfer transfer;
        TimerHandle timer;
    };

    Loop& loop;
    int64_t lastPriority = 0;
    std::map<int64_t, Transfer> runnable;
    std::map<int64_t, Retry> retrying;
};

} // namespace corvane
