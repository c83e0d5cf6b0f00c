#pragma once

#include "transfer/transfer_action_queue.h"
#include "transfer/upload_read_ahead.h"

namespace corvane {

class TransferProcessor;

/// Accepts uploads, downloads and backup runs, and runs their files: ten at a time in each direction, the
/// oldest action's first. Main loop only.
class TransferManager {
public:
    explicit TransferManager(ApiManager& api);
    ~TransferManager();

    /// Takes over an action that `owner` has prepared. Its progress, its errors on the way and its finish are
    /// reported through `owner`.
    void processTransferAction(const Action& action, ActionProcessor& owner);

    /// For listing, cancelling and clearing.
    TransferActionQueue& getQueue() { return queue; }

    /// Cancels and forgets every action, when the session ends.
    void reset();

    /// Cancels later actions too, so that none keeps the main loop from ending.
    void close() { closed = true; }

    // For the transfer actions.

    /// Gives every free processor of the direction a transfer.
    void checkPendingTransfers(TransferDirection direction);

    /// The transfer's attempt is over.
    void releaseProcessor(const Transfer& transfer);
    void onActionFinish(const TransferActionProcessor& action);

    UploadReadAhead& getReadAhead() { return readAhead; }

private:
    using Processors = std::vector<std::shared_ptr<TransferProcessor>>;

    Processors& processorsOf(TransferDirection direction) { return processors.at(toNumber(direction)); }

    ApiManager& api;
    TransferActionQueue queue;
    UploadReadAhead readAhead;
    std::array<Processors, 2> processors; ///< By direction, oldest first.
    bool closed = false;
};

} // namespace corvane
