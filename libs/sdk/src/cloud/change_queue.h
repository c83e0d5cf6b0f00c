#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace corvane {

/// Lets operations of several asynchronous steps take turns, so that what one has read from the model still
/// holds at its next step. For one thread.
class ChangeQueue {
public:
    class Turn {
    public:
        /// The model was emptied since the operation was queued, so it must store nothing.
        bool isAbandoned() const { return epoch != queue->epoch; }
        /// Called exactly once, also when abandoned. The next operation may run before this returns.
        void end() const;

    private:
        friend ChangeQueue;
        Turn(ChangeQueue* queue, uint64_t epoch) : queue(queue), epoch(epoch) {}

        ChangeQueue* queue;
        uint64_t epoch;
    };

    /// Starts the operation at once if no other has the turn.
    void add(std::function<void(Turn)> operation);
    void abandonAll() { ++epoch; }

private:
    void startWaiting();

    std::deque<std::function<void()>> waiting;
    uint64_t epoch = 0;
    bool turnTaken = false;
    bool starting = false;
};

} // namespace corvane
