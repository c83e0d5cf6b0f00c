#pragma once

#include "corvane/transfer_data.h"
#include "data/table_row.h"

namespace corvane {

class MutableActionData;
class TransferListener;
class TransferProcessor;

/// A transfer as the SDK sees it, and a row of the table "transfer". Only the main loop writes to it.
class MutableTransferData : public TransferData, public TableRow<MutableTransferData> {
public:
    // Clients read these two without a lock: set them before the transfer is first reported.
    void setFile(OptionalText given) { file = std::move(given); }
    void setSession(OptionalText given) { session = std::move(given); }

    void setTag(int32_t given) { tag.set(given); }
    void setType(TransferDirection given) { type.set(given); }
    void setNodeType(NodeType given) { nodeType.set(given); }
    void setPriority(int64_t given) { priority.set(given); }
    void setModificationTime(int64_t given) { modificationTime.set(given); }
    void setNodeHandle(Handle given) { nodeHandle.set(given); }
    void setNode(NodePtr given) { node.set(std::move(given)); }
    void setSize(uint64_t given) { size.set(given); }
    void setStartPosition(uint64_t given) { startPosition.set(given); }
    void setEndPosition(uint64_t given) { endPosition.set(given); }
    void setSpeed(uint64_t given) { speed.set(given); }
    void setRetryTime(int64_t given) { retryTime.set(given); }
    void setError(Error given) { error.set(given); }
    void setCrypto(uint8_t given) { crypto.set(given); }
    void setKey(OptionalBytes given) { key = std::move(given); }
    void setFileHash(OptionalBytes given) { fileHash = std::move(given); }
    void setSparseHash(OptionalBytes given) { sparseHash = std::move(given); }

    void setProgress(uint64_t given) {
        previousProgress.set(progress.get());
        progress.set(given);
    }

    /// `Retrying` counts as one more retry.
    void setStatus(TransferStatus given) {
        if (given == TransferStatus::Retrying)
            retries.set(retries.get() + 1);
        status.set(given);
    }

    using TransferData::getChunks;
    Bytes& getChunks() { return data; }

    /// The storage URL.
    const OptionalText& getRequestText() const { return requestText; }
    void setRequestText(OptionalText given) { requestText = std::move(given); }

    /// The token that the storage answered an upload with.
    const OptionalBytes& getMetadataBytes() const { return metadataBytes; }
    void setMetadataBytes(OptionalBytes given) { metadataBytes = std::move(given); }

    /// The name that an uploaded file gets; empty for its local one.
    const std::string& getNodeName() const { return nodeName; }
    void setNodeName(std::string given) { nodeName = std::move(given); }

    const std::shared_ptr<MutableActionData>& getActionData() const { return actionData; }
    void setActionData(std::shared_ptr<MutableActionData> given) { actionData = std::move(given); }

    // Neither is owned.
    TransferListener* getListener() const { return listener; }
    void setListener(TransferListener* given) { listener = given; }
    TransferProcessor* getProcessor() const { return processor; }
    void setProcessor(TransferProcessor* given) { processor = given; }

private:
    friend class TableRow<MutableTransferData>;

    void restoreStatus(TransferStatus stored) { status.set(stored); }

    OptionalText requestText;
    OptionalBytes metadataBytes;
    std::string nodeName;
    std::shared_ptr<MutableActionData> actionData;
    TransferListener* listener = nullptr;
    TransferProcessor* processor = nullptr;
};

} // namespace corvane
