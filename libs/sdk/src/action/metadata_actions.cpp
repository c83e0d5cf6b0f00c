#include "action/action_processor_directory.h"
#include "cloud/cloud.h"
#include "crypto/base64.h"
#include "data/mutable_node_data.h"
#include "filesystem/filesystem_module.h"
#include "metadata/metadata_manager.h"
#include "request/storage_requests.h"

namespace corvane {
namespace {

constexpr int32_t lastMetadataKind = 2;

/// The IV and the tag of an encrypted blob.
constexpr uint64_t blobOverhead = 28;

/// The part of a node that `NodeData::getMetadataAccessBase64` wrote down; null if the text is malformed.
NodePtr parseMetadataAccess(std::string_view text) {
    const Bytes bytes = Base64::decodeUrl(text);
    if (bytes.empty())
        return nullptr;
    const std::size_t schemeOffset = 1 + bytes.front() * NodeData::metadataEntrySize;
    if (bytes.size() <= schemeOffset + 1)
        return nullptr;
    const auto scheme = bytes.begin() + static_cast<std::ptrdiff_t>(schemeOffset);
    auto node = std::make_shared<MutableNodeData>();
    node->setMetadata(Bytes(bytes.begin() + 1, scheme));
    node->setCrypto(*scheme);
    node->setKey(Bytes(scheme + 1, bytes.end()));
    return node;
}

/// Finds the node, asks for a storage link and has the blob moved. The action's number is the kind of
/// metadata, and its name the local file.
class MetadataAction : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    bool validateParameters(const Action& action) const override {
        return action->getName() && action->getNumber() >= 0 && action->getNumber() <= lastMetadataKind;
    }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getNodeHandle(), step(&MetadataAction::takeNode, action));
    }

    void takeNode(const Action& action, NodePtr node) {
        if (!node)
            return finish(action, Error::NotFound);
        action->setLinkKey(node->getKey());
        action->setCrypto(node->getCrypto());
        describeBlob(action, node);
    }

    /// Goes on with `requestLink`.
    virtual void describeBlob(const Action& action, const NodePtr& node) = 0;

    void requestLink(const Action& action) {
        api.sendRequest(std::make_shared<TransferMetadataRequest>(action),
                        step(&MetadataAction::moveBlob, action));
    }

    virtual void onBlobMoved(const Action& action, const Transfer&) { finish(action); }

private:
    void moveBlob(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        api.getMetadataManager().processTransfer(*action, step(&MetadataAction::checkTransfer, action));
    }

    void checkTransfer(const Action& action, const Transfer& transfer) {
        if (transfer->getError().isFailure())
            return finish(action, transfer->getError());
        onBlobMoved(action, transfer);
    }
};

class UploadMetadataAction final : public MetadataAction {
public:
    using MetadataAction::MetadataAction;

private:
    bool validateParameters(const Action& action) const override {
        return MetadataAction::validateParameters(action) && action->getNodeHandle();
    }

    void describeBlob(const Action& action, const NodePtr&) override {
        api.getFilesystem().stat(action->getNameString(), step(&UploadMetadataAction::takeSize, action));
    }

    void takeSize(const Action& action, std::optional<FileStatus> status) {
        if (!status)
            return finish(action, Error::NotFound);
        action->setSize(status->size + blobOverhead);
        requestLink(action);
    }

    void onBlobMoved(const Action& action, const Transfer& transfer) override {
        action->setEncryptedKey(transfer->getMetadataBytes());
        send<AddMetadataRequest>(action, api.getInstanceId());
    }
};

class DownloadMetadataAction final : public MetadataAction {
public:
    using MetadataAction::MetadataAction;

private:
    bool validateParameters(const Action& action) const override {
        return MetadataAction::validateParameters(action) && (action->getNodeHandle() || action->getText());
    }

    void process(const Action& action) override {
        if (!action->getText())
            MetadataAction::process(action);
        else if (NodePtr described = parseMetadataAccess(action->getTextString()))
            takeNode(action, std::move(described));
        else
            finish(action, Error::WrongParameters);
    }

    void describeBlob(const Action& action, const NodePtr& node) override {
        if (!action->getText())
            action->setNode(node);
        const Handle blob = node->getMetadataHandle(static_cast<uint8_t>(action->getNumber()));
        if (!blob)
            return finish(action, Error::NotFound);
        action->setParentHandle(blob);
        requestLink(action);
    }
};

} // namespace

void addMetadataActions(ActionProcessorDirectory& directory) {
    directory.add<UploadMetadataAction>(ActionType::UploadMetadata);
    directory.add<DownloadMetadataAction>(ActionType::DownloadMetadata);
}

} // namespace corvane
