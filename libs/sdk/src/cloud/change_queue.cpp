#include "cloud/change_queue.h"

#include <utility>

namespace corvane {

void ChangeQueue::Turn::end() const {
    queue->turnTaken = false;
    queue->startWaiting();
}

void ChangeQueue::add(std::function<void(Turn)> operation) {
    waiting.push_back([operation = std::move(operation), turn = Turn(this, epoch)] { operation(turn); });
    startWaiting();
}

void ChangeQueue::startWaiting() {
    // Operations that end at once come back here; the outermost call runs them all, on a flat stack.
    if (std::exchange(starting, true))
        return;
    while (!turnTaken && !waiting.empty()) {
        const auto start = std::move(waiting.front());
        waiting.pop_front();
        turnTaken = true;
        start();
    }
    starting = false;
}

} // namespace corvane
