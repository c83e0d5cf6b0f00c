#include "transfer/transfer_action_queue.h"

#include "corvane/log.h"

#include <algorithm>

namespace corvane {
namespace {

bool isSelected(const ActionData& action, TransferSelection selection) {
    const TransferSelection status{action.getNumber2()};
    if (selection == TransferSelection::Unfinished)
        return status != TransferSelection::Finished;
    return selection == TransferSelection::All || selection == status;
}

/// Owns the action for the call, in which it may leave the queue.
void cancelUnlessFinished(std::shared_ptr<TransferActionProcessor> action) {
    if (action->isFinished())
        return;
    LOG_DEBUG("Cancelling transfer action");
    action->cancel(Error::Cancelled);
}

} // namespace

void TransferActionQueue::enqueue(std::shared_ptr<TransferActionProcessor> action) {
    const TransferDirection direction = action->getDirection();
    listed.push_back({action->getActionData(), direction});
    workingOn(direction).push_back(std::move(action));
}

void TransferActionQueue::retire(const TransferActionProcessor& action) {
    // Actions finish near the front, or from the back when all are cancelled.
    Working& actions = workingOn(action.getDirection());
    if (actions.back().get() == &action)
        actions.pop_back();
    else
        actions.erase(std::ranges::find(actions, &action, [](const auto& entry) { return entry.get(); }));
}

Transfer TransferActionQueue::takeNextTransfer(TransferDirection direction) {
    for (const auto& action : workingOn(direction)) {
        if (action->getStatus() == TransferStatus::Starting || action->isFinished())
            continue;
        if (Transfer transfer = action->takeNextTransfer())
            return transfer;
    }
    return nullptr;
}

void TransferActionQueue::cancelAction(int32_t tag) {
    for (const Working& actions : working) {
        const auto found = std::ranges::find(
            actions, tag, [](const auto& action) { return action->getActionData()->getId(); });
        if (found != actions.end())
            return cancelUnlessFinished(*found);
    }
    LOG_WARN("Transfer action to cancel not found (tag {})", tag);
}

void TransferActionQueue::cancelAll(TransferDirection direction) {
    // Newest first, so that a freed processor finds nothing to start.
    const Working actions = workingOn(direction);
    std::for_each(actions.rbegin(), actions.rend(), cancelUnlessFinished);
}

void TransferActionQueue::clearFinishedAction(int32_t tag) {
    const auto found =
        std::ranges::find(listed, tag, [](const Listed& entry) { return entry.action->getId(); });
    if (found == listed.end())
        LOG_WARN("Finished transfer action to clear not found (tag {})", tag);
    else if (isSelected(*found->action, TransferSelection::Finished))
        listed.erase(found);
    else
        LOG_DEBUG("Finished transfer action to clear not finished (tag {})", tag);
}

void TransferActionQueue::clearFinished(TransferDirection direction) {
    listed.remove_if([direction](const Listed& entry) {
        return entry.direction == direction && isSelected(*entry.action, TransferSelection::Finished);
    });
}

void TransferActionQueue::clear() {
    listed.clear();
}

SharedList<ActionData> TransferActionQueue::getTransfers(TransferDirection direction,
                                                         TransferSelection selection) const {
    auto selected = std::make_shared<SharedList<ActionData>::element_type>();
    for (const Listed& entry : listed) {
        if (entry.direction == direction && isSelected(*entry.action, selection))
            selected->push_back(entry.action);
    }
    return selected;
}

} // namespace corvane
