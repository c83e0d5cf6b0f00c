#pragma once

#include "action/action.h"
#include "cloud/cloud_types.h"
#include "corvane/error.h"

namespace corvane {

class ApiManager;

/// The snapshot node of one backup run. It is created incomplete, takes the run's counts, and is marked
/// complete only by `close`, after a run in which nothing failed. Main loop only.
class SnapshotWriter final : public std::enable_shared_from_this<SnapshotWriter> {
public:
    using Callback = std::function<void(Error)>;

    explicit SnapshotWriter(ApiManager& api) : api(api) {}

    /// Adds the snapshot below the backup. Times are Unix seconds.
    void create(const NodeData& backup, int64_t startTime, Callback done);

    /// The snapshot as it was last written; null until it exists.
    NodePtr getNode() const { return node; }

    void countFolder() { ++folderCount; }
    void countFile(uint64_t fileSize);
    void countFailure(Error error);

    /// Writes the counts and the outcome. Gives the error of that write if it fails, else the outcome.
    void close(int64_t time, Callback done);

    /// Marks the snapshot cancelled, now or as soon as it exists. No callback is called any more.
    void cancel(int64_t time);

private:
    bool isCancelled() const { return outcome.is(Error::Cancelled); }

    void sendNew(Handle backup, EncryptedNodeListPtr nodes);
    void takeNew(const Action& request);
    void write();
    void sendAttributes(bool cancels, EncryptedNodePtr encrypted);
    void takeWritten(const Action& request);
    void complete(Error error);

    ApiManager& api;
    NodePtr node;
    Callback pending;
    Error outcome;
    uint64_t folderCount = 0;
    uint64_t fileCount = 0;
    uint64_t failureCount = 0;
    uint64_t size = 0;
    int64_t finishTime = 0;
};

} // namespace corvane
