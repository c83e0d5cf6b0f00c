#pragma once

#include "transfer/transfer_action_processor.h"

#include <array>
#include <list>

namespace corvane {

/// The transfer actions of both directions, in the order of their arrival. A tag is an action's id.
class TransferActionQueue {
public:
    void enqueue(std::shared_ptr<TransferActionProcessor> action);

    /// The action has reported its finish. It stays listed until it is cleared.
    void retire(const TransferActionProcessor& action);

    /// The next transfer of the oldest action that has one to run; null if none has.
    Transfer takeNextTransfer(TransferDirection direction);

    void cancelAction(int32_t tag);
    void cancelAll(TransferDirection direction);
    void clearFinishedAction(int32_t tag);
    void clearFinished(TransferDirection direction);

    /// Unlists every action, also those that have yet to finish.
    void clear();

    /// Never null.
    SharedList<ActionData> getTransfers(TransferDirection direction, TransferSelection selection) const;

private:
    struct Listed {
        Action action;
        TransferDirection direction;
    };

    using Working = std::list<std::shared_ptr<TransferActionProcessor>>;

    Working& workingOn(TransferDirection direction) { return working.at(toNumber(direction)); }

    std::list<Listed> listed;
    std::array<Working, 2> working; ///< By direction; apart, so that finished actions cost a check nothing.
};

} // namespace corvane
