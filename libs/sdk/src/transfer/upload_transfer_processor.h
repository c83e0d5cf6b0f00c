#pragma once

#include "action/action.h"
#include "cloud/cloud_types.h"
#include "transfer/transfer_processor.h"
#include "transfer/upload_preparation.h"

#include <deque>

namespace corvane {

struct FileHashes;

/// Sends one local file, unless the cloud has its content already, and adds its node. The steps are declared
/// in the order in which they run.
class UploadTransferProcessor final : public TransferProcessor {
public:
    UploadTransferProcessor(ApiManager& api, Transfer transfer)
        : TransferProcessor(api, std::move(transfer)) {}

private:
    void begin() override;
    void takePreparedFile();
    void addSent(UploadPreparation::Sent sent);
    void openFile();
    void inspect(UploadSource::Opened opened);
    void takeHashes(std::optional<FileHashes> hashes);

    // Looking for the same content.
    void searchCache();
    void searchService(NodePtr cached);
    void checkFound(NodePtr found);
    void copyNode(const NodeData& found);
    void addCopy(EncryptedNodeListPtr nodes);

    // Sending it.
    void requestUrl();
    void takeUrl(const Action& request);
    void sendTo(std::string url);
    void advance() override;
    void takeChunk(std::optional<SealedChunk> sealed);
    void sealNode();
    void keepSealedNode(EncryptedNodeListPtr nodes);
    void onChunkAnswered(Chunk chunk, HttpRequest& request) override;
    void checkFile();
    void encryptNode(std::optional<FileStatus> status);
    void addUploaded(EncryptedNodeListPtr nodes);

    void addNodes(const EncryptedNodeListPtr& nodes);
    void takeNode(const Action& addition);

    void retry(std::string_view reason);
    void retryWithStatus(std::optional<FileStatus> status);
    void release(std::function<void()> done) override;

    bool hasSameContent(const NodeData& node) const;
    bool isUnchanged(const FileStatus& status) const;
    NodeListPtr newFileNode() const;

    std::shared_ptr<UploadPreparation> preparation; ///< Null unless the file was read ahead.
    std::shared_ptr<const UploadSource> source;
    FileSignature signature;
    std::deque<SealedChunk> ready; ///< Waiting for a slot.
    Bytes spareBuffer;             ///< That of the chunk last sent, for the next to be read.
    uint64_t nextOffset = 0;
    uint64_t confirmedBytes = 0;
    std::size_t heldChunks = 0; ///< From the start of their read to their answer.
    uint64_t sealedBytes = 0;
    bool sending = false;

    /// The node is encrypted while the last bytes travel, and used once they have arrived unchanged.
    enum class NodeSealing : uint8_t { NotBegun, Running, Awaited, Done };
    NodeSealing nodeSealing = NodeSealing::NotBegun;
    EncryptedNodeListPtr sealedNode;
};

} // namespace corvane
