#pragma once

#include "transfer/transfer_listener.h"

#include <array>
#include <deque>
#include <functional>
#include <list>

namespace corvane {

class ApiManager;
class MetadataProcessor;

/// Moves the small blobs that lie beside nodes, such as thumbnails: ten at a time in each direction, and
/// apart from the files, so that they never wait behind one. Main loop only.
class MetadataManager {
public:
    /// Gets the finished transfer, with its error and, after an upload, the token as its metadata bytes.
    using Callback = std::function<void(const Transfer&)>;

    explicit MetadataManager(ApiManager& api);
    ~MetadataManager();

    /// The action holds the local path as its name, the storage link as its text, the blob's size, and the
    /// node's key and scheme. It gets the transfer.
    void processTransfer(MutableActionData& action, Callback done);

private:
    struct Job {
        Transfer transfer;
        Callback done;
    };

    struct Lane {
        std::deque<Job> waiting;
        std::list<std::unique_ptr<MetadataProcessor>> running;
    };

    void checkPendingTransfers(Lane& lane);

    ApiManager& api;
    std::array<Lane, 2> lanes; ///< By direction.
};

} // namespace corvane
