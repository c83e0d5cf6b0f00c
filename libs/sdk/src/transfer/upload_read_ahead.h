#pragma once

#include "transfer/transfer_listener.h"

#include <deque>

namespace corvane {

class ApiManager;
class SendingSlots;
class UploadPreparation;

/// Uploads small files shortly before their turn, all but their nodes. Their questions to the service ride
/// in the batches of the files that are running, and their contents travel while those wait for their nodes,
/// so that a file's own turn takes one exchange: the node, in the next batch. Main loop only.
class UploadReadAhead {
public:
    /// How many places ahead in the queue a file is prepared: enough for the three batches that a preparation
    /// waits for, when each of them carries the nodes of all the files that run.
    static constexpr std::size_t distance = 50;

    /// As many as there are files running at most.
    static constexpr std::size_t sendingAtOnce = 10;

    explicit UploadReadAhead(ApiManager& api);
    ~UploadReadAhead();

    /// Does nothing unless the file is one chunk.
    void read(const Transfer& transfer);

    /// Null if there is none. It may still be under way.
    std::shared_ptr<UploadPreparation> take(const Transfer& transfer);

    /// Drops the preparations of the transfers of one action.
    void forget(int32_t actionId);
    void clear();

private:
    void drop(std::deque<std::shared_ptr<UploadPreparation>>::iterator preparation);

    ApiManager& api;
    const std::shared_ptr<SendingSlots> slots;
    std::deque<std::shared_ptr<UploadPreparation>> preparations; ///< Oldest first.
    uint64_t heldBytes = 0;                                      ///< The sizes of their files.
};

} // namespace corvane
