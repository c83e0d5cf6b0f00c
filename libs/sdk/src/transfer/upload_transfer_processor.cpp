#include "transfer/upload_transfer_processor.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_manager.h"
#include "filesystem/filesystem_module.h"
#include "request/node_requests.h"
#include "transfer/transfer_manager.h"
#include "transfer/upload_requests.h"
#include "transfer/uploaded_node.h"

namespace corvane {
namespace {

using Upload = UploadTransferProcessor;

constexpr uint8_t retryLimit = 3;

OptionalBytes unlessEmpty(Bytes bytes) {
    return bytes.empty() ? std::nullopt : OptionalBytes(std::move(bytes));
}

NodeListPtr listOf(NodePtr node) {
    return std::make_shared<NodeList>(1, std::move(node));
}

} // namespace

void UploadTransferProcessor::begin() {
    transfer->setMetadataBytes(std::nullopt);
    preparation = api.getTransferManager().getReadAhead().take(transfer);
    if (preparation)
        preparation->whenEnded(step(&Upload::takePreparedFile));
    else
        openFile();
}

void UploadTransferProcessor::takePreparedFile() {
    if (auto sent = preparation->takeSent())
        return addSent(std::move(*sent));
    auto file = preparation->takeFile();
    if (!file)
        return openFile();
    transfer->setCrypto(file->crypto);
    transfer->setKey(std::move(file->key));
    inspect(std::move(file->opened));
}

void UploadTransferProcessor::addSent(UploadPreparation::Sent sent) {
    LOG_DEBUG("Content sent ahead: {}", transfer->getFileString());
    transfer->setCrypto(sent.crypto);
    transfer->setKey(std::move(sent.key));
    transfer->setModificationTime(static_cast<int64_t>(sent.status.mtime));
    transfer->setFileHash(std::move(sent.fullHash));
    transfer->setSparseHash(std::move(sent.sparseHash));
    transfer->setMetadataBytes(std::move(sent.token));
    addProgress(transfer->getSize());
    if (!hasEnded())
        addUploaded(std::move(sent.node));
}

void UploadTransferProcessor::openFile() {
    // Each attempt gets a new key: the file may have changed, and CTR must never see two contents under one.
    transfer->setCrypto(api.getCloud().getCryptoScheme());
    const CryptoScheme* scheme = api.getCryptoManager().getScheme(transfer->getCrypto());
    if (!scheme)
        return failFile(Error::Cryptographic);
    transfer->setKey(scheme->generateKey());

    FilesystemModule& files = api.getFilesystem();
    files.runInParallel([disk = files.getDisk(), path = transfer->getFileString(), scheme,
                         key = *transfer->getKey()] { return UploadSource::open(*disk, path, *scheme, key); },
                        step(&Upload::inspect));
}

void UploadTransferProcessor::inspect(UploadSource::Opened opened) {
    source = std::move(opened.source);
    if (!source) {
        LOG_ERROR("Unable to open file {}", transfer->getFileString());
        return failFile(Error::InputOutput);
    }
    const FileStatus& status = source->getStatus();
    if (status.size != transfer->getSize())
        return retry("File size has changed");
    transfer->setModificationTime(static_cast<int64_t>(status.mtime));
    signature.initialize(status.size);

    if (status.size == 0) {
        LOG_DEBUG("Zero-byte file: {}", transfer->getFileString());
        transfer->setFileHash(std::nullopt);
        transfer->setSparseHash(std::nullopt);
        transfer->setMetadataBytes(Bytes{});
        checkFile();
    } else if (opened.whole) {
        nextOffset = status.size;
        heldChunks = 1;
        takeChunk(std::move(opened.whole));
        takeHashes(FileHashes{.fullHash = *signature.getFullHash(), .size = status.size});
    } else {
        api.getFilesystem().hashFile(transfer->getFileString(), step(&Upload::takeHashes));
    }
}

void UploadTransferProcessor::takeHashes(std::optional<FileHashes> hashes) {
    if (!hashes || hashes->size != transfer->getSize())
        return retry("Error getting metadata");
    transfer->setFileHash(unlessEmpty(std::move(hashes->fullHash)));
    transfer->setSparseHash(unlessEmpty(std::move(hashes->sparseHash)));
    searchCache();
}

void UploadTransferProcessor::searchCache() {
    if (OptionalText url = preparation ? preparation->findUrl(transfer->getFileHash()) : std::nullopt)
        sendTo(std::move(*url));
    else if (const OptionalBytes& fullHash = transfer->getFileHash())
        api.getCloud().getIdenticalNode(*fullHash, transfer->getSize(), step(&Upload::searchService));
    else
        api.getCloud().getSimilarNode(*transfer->getSparseHash(), transfer->getSize(),
                                      transfer->getModificationTime(), step(&Upload::searchService));
}

void UploadTransferProcessor::searchService(NodePtr cached) {
    if (cached)
        return copyNode(*cached);
    if (const OptionalBytes& fullHash = transfer->getFileHash())
        findContentOnService(api, transfer, *fullHash, 0, step(&Upload::checkFound));
    else
        findContentOnService(api, transfer, *transfer->getSparseHash(), transfer->getSize(),
                             step(&Upload::checkFound));
}

void UploadTransferProcessor::checkFound(NodePtr found) {
    if (found && hasSameContent(*found))
        copyNode(*found);
    else
        requestUrl();
}

bool UploadTransferProcessor::hasSameContent(const NodeData& node) const {
    // The hashes lie in the encrypted attributes, so the service cannot pass another file off as this one.
    if (node.getSize() != transfer->getSize())
        return false;
    if (transfer->getFileHash())
        return node.getFullHash() == transfer->getFileHash();
    return node.getSparseHash() == transfer->getSparseHash() &&
           node.getModificationTime() == transfer->getModificationTime();
}

void UploadTransferProcessor::copyNode(const NodeData& found) {
    LOG_DEBUG("Identical node found for {}", transfer->getFileString());
    auto copy = std::make_shared<MutableNodeData>(found);
    placeUploadedNode(*copy, transfer, transfer->getModificationTime());
    api.getCloud().encryptNodeList(listOf(std::move(copy)), step(&Upload::addCopy));
}

void UploadTransferProcessor::addCopy(EncryptedNodeListPtr nodes) {
    if (!nodes || nodes->empty()) {
        LOG_ERROR("Unable to encrypt node for {}", transfer->getFileString());
        return requestUrl();
    }
    addProgress(transfer->getSize());
    if (!hasEnded())
        addNodes(nodes);
}

void UploadTransferProcessor::requestUrl() {
    requestUploadUrl(api, transfer, step(&Upload::takeUrl));
}

void UploadTransferProcessor::takeUrl(const Action& request) {
    if (request->getError().is(Error::QuotaExceeded)) {
        transfer->getActionData()->setName(transfer->getFile());
        transfer->getActionData()->setError(Error::QuotaExceeded);
        return failFile(Error::QuotaExceeded);
    }
    // Such as a drive that was shared for reading only: asking again would not help.
    if (request->getError().is(Error::Forbidden))
        return failFile(Error::Forbidden);
    if (request->getTextString().empty())
        return retry("Upload url is not set");
    sendTo(request->getTextString());
}

void UploadTransferProcessor::sendTo(std::string url) {
    transfer->setRequestText(std::move(url));
    sending = true;
    advance();
    sealNode();
}

void UploadTransferProcessor::advance() {
    if (!sending)
        return;
    for (; !ready.empty() && hasIdleSlot(); ready.pop_front())
        exchange(ready.front().chunk, std::move(ready.front().ciphertext));

    for (; nextOffset < transfer->getSize() && hasRoomFor(heldChunks); ++heldChunks) {
        const Chunk chunk = Chunk::startingAt(nextOffset, transfer->getSize());
        nextOffset = chunk.end;
        api.getFilesystem().runInParallel(
            [source = source, chunk, buffer = std::exchange(spareBuffer, {})]() mutable {
                return source->seal(chunk, std::move(buffer));
            },
            step(&Upload::takeChunk));
    }
}

void UploadTransferProcessor::takeChunk(std::optional<SealedChunk> sealed) {
    if (!sealed)
        return retry("Error reading data");
    signature.addDigest(sealed->chunk.blockIndex(), sealed->digest);
    sealedBytes += sealed->chunk.size();
    ready.push_back(std::move(*sealed));
    advance();
    sealNode();
}

void UploadTransferProcessor::sealNode() {
    // Once every chunk has been read, all that the node holds is known.
    if (!sending || sealedBytes != transfer->getSize() || nodeSealing != NodeSealing::NotBegun)
        return;
    nodeSealing = NodeSealing::Running;
    api.getCloud().encryptNodeList(newFileNode(), step(&Upload::keepSealedNode));
}

void UploadTransferProcessor::keepSealedNode(EncryptedNodeListPtr nodes) {
    const bool isAwaited = nodeSealing == NodeSealing::Awaited;
    nodeSealing = NodeSealing::Done;
    sealedNode = std::move(nodes);
    if (isAwaited)
        addUploaded(std::move(sealedNode));
}

void UploadTransferProcessor::onChunkAnswered(Chunk chunk, HttpRequest& request) {
    if (request.status != HttpStatus::ok)
        return retry("The storage refused a chunk");
    if (request.buffer.available() != 0)
        transfer->setMetadataBytes(request.buffer.take());
    spareBuffer = std::move(request.body);
    confirmedBytes += chunk.size();
    --heldChunks;

    if (confirmedBytes == transfer->getSize())
        checkFile();
    else
        advance();
    addProgress(chunk.size());
}

void UploadTransferProcessor::checkFile() {
    if (!transfer->getMetadataBytes())
        return retry("Upload token not received");
    LOG_DEBUG("Upload finished. Verifying integrity");
    api.getFilesystem().stat(transfer->getFileString(), step(&Upload::encryptNode));
}

bool UploadTransferProcessor::isUnchanged(const FileStatus& status) const {
    const FileStatus& before = source->getStatus();
    const OptionalBytes& fullHash = transfer->getFileHash();
    const OptionalBytes& sparseHash = transfer->getSparseHash();
    return status.size == before.size && status.mtime == before.mtime &&
           status.mtimeNanoseconds == before.mtimeNanoseconds &&
           (!fullHash || fullHash == signature.getFullHash()) &&
           (!sparseHash || sparseHash == signature.getSparseHash());
}

void UploadTransferProcessor::encryptNode(std::optional<FileStatus> status) {
    if (!status || !isUnchanged(*status))
        return retry("File modified during upload");
    switch (nodeSealing) {
    case NodeSealing::NotBegun: // An empty file, which sends nothing.
        return api.getCloud().encryptNodeList(newFileNode(), step(&Upload::addUploaded));
    case NodeSealing::Running: nodeSealing = NodeSealing::Awaited; return;
    case NodeSealing::Awaited: return;
    case NodeSealing::Done: return addUploaded(std::move(sealedNode));
    }
}

NodeListPtr UploadTransferProcessor::newFileNode() const {
    return newUploadedNode(transfer, transfer->getCrypto(), *transfer->getKey(),
                           transfer->getModificationTime(), signature);
}

void UploadTransferProcessor::addUploaded(EncryptedNodeListPtr nodes) {
    if (!nodes || nodes->empty()) {
        LOG_ERROR("Error encrypting node metadata after upload for {}", transfer->getFileString());
        return failFile(Error::Cryptographic);
    }
    nodes->front()->setToken(*transfer->getMetadataBytes());
    addNodes(nodes);
}

void UploadTransferProcessor::addNodes(const EncryptedNodeListPtr& nodes) {
    const Action addition = makeAction(ActionType::AddNodes);
    addition->setParentHandle(transfer->getNodeHandle());
    api.sendRequest(std::make_shared<AddNodesRequest>(addition, nodes, api.getInstanceId()),
                    step(&Upload::takeNode, addition));
}

void UploadTransferProcessor::takeNode(const Action& addition) {
    transfer->setNode(addition->getNode());
    finish(addition->getError());
}

void UploadTransferProcessor::retry(std::string_view reason) {
    LOG_ERROR("[trproc] {}: {}", reason, transfer->getFileString());
    sending = false;
    api.getFilesystem().stat(transfer->getFileString(), step(&Upload::retryWithStatus));
}

void UploadTransferProcessor::retryWithStatus(std::optional<FileStatus> status) {
    if (status) {
        transfer->setSize(status->size);
        transfer->setEndPosition(status->size);
    }
    if (transfer->getRetries() == retryLimit) {
        LOG_ERROR("[trproc] Transfer finished with error. Retries limit was exceded for: {}",
                  transfer->getFileString());
        return failFile(Error::InputOutput);
    }
    LOG_WARN("[{}] Retrying... n: {}", transfer->getFileString(), transfer->getRetries());
    postpone();
}

void UploadTransferProcessor::release(std::function<void()> done) {
    preparation.reset();
    source.reset();
    done();
}

} // namespace corvane
