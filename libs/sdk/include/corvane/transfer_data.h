#pragma once

#include "corvane/error.h"
#include "corvane/guarded.h"
#include "corvane/node_type.h"
#include "corvane/transfer_status.h"

namespace corvane {

/// The upload or download of one file, of a range of it, or of a metadata item. Times are Unix seconds.
///
/// Any thread may read a transfer while it runs, except for its keys, hashes and data.
class TransferData {
public:
    virtual ~TransferData() = default;

    /// The id of the action that owns the transfer.
    int32_t getTag() const { return tag.get(); }
    TransferDirection getType() const { return type.get(); }
    NodeType getNodeType() const { return nodeType.get(); }

    /// The transfer's place in its action's queue.
    int64_t getPriority() const { return priority.get(); }

    /// The local path; absent for a transfer to or from memory.
    const OptionalText& getFile() const { return file; }
    std::string getFileString() const { return file.value_or(""); }
    int64_t getModificationTime() const { return modificationTime.get(); }

    /// The file downloaded, or the folder that an upload goes into.
    Handle getNodeHandle() const { return nodeHandle.get(); }

    /// The node produced or read; null until it is known.
    NodePtr getNode() const { return node.get(); }

    uint64_t getSize() const { return size.get(); }
    uint64_t getStartPosition() const { return startPosition.get(); }
    uint64_t getEndPosition() const { return endPosition.get(); }
    uint64_t getProgress() const { return progress.get(); }
    uint64_t getPreviousProgress() const { return previousProgress.get(); }

    /// Bytes per second.
    uint64_t getSpeed() const { return speed.get(); }

    TransferStatus getStatus() const { return status.get(); }
    bool isRetrying() const { return getStatus() == TransferStatus::Retrying; }
    bool isFinished() const { return getStatus() == TransferStatus::Finished; }
    uint8_t getRetries() const { return retries.get(); }

    /// When it last failed; 0 for never.
    int64_t getRetryTime() const { return retryTime.get(); }

    Error getError() const { return error.get(); }
    Error::Code getErrorCode() const { return getError().getCode(); }
    std::string getErrorMessage() const { return getError().getMessage(); }

    /// The session of the public link that the file is downloaded through.
    const OptionalText& getSession() const { return session; }
    uint8_t getCrypto() const { return crypto.get(); }
    const OptionalBytes& getKey() const { return key; }

    // The fingerprints that the content must have.
    const OptionalBytes& getFileHash() const { return fileHash; }
    const OptionalBytes& getSparseHash() const { return sparseHash; }

    /// The content of a transfer to or from memory.
    const Bytes& getChunks() const { return data; }

private:
    friend class MutableTransferData;

    Guarded<int32_t> tag;
    Guarded<TransferDirection> type;
    Guarded<TransferStatus> status{TransferStatus::Queued};
    Guarded<NodeType> nodeType{NodeType::File};
    Guarded<Error> error;
    Guarded<uint8_t> crypto, retries;
    Guarded<int64_t> priority, retryTime, modificationTime;
    Guarded<Handle> nodeHandle;
    Guarded<uint64_t> size, startPosition, endPosition, progress, previousProgress, speed;
    Guarded<NodePtr> node;
    OptionalText file, session;
    OptionalBytes key, fileHash, sparseHash;
    Bytes data;
};

} // namespace corvane
