#include "action/action_processor_directory.h"
#include "action/download_source.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "filesystem/filesystem_module.h"
#include "request/node_query_requests.h"
#include "request/storage_requests.h"
#include "transfer/local_path.h"
#include "transfer/transfer_manager.h"

// The actions that prepare an upload or a download, and leave it to the transfer manager.
namespace corvane {
namespace {

class UploadAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getName() && action->getParentHandle();
    }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getParentHandle(), step(&UploadAction::checkParent, action));
    }

    void checkParent(const Action& action, NodePtr parent) {
        if (!parent)
            return finish(action, Error::NotFound);
        if (parent->isFile())
            return finish(action, Error::WrongParameters);
        if (parent->isArchived() || parent->getType() == NodeType::Snapshot)
            return finish(action, Error::Forbidden);
        api.getCloud().getNodeById(filesystemRootHandle(parent->getFilesystem()),
                                   step(&UploadAction::checkRoot, action, parent));
    }

    void checkRoot(const Action& action, const NodePtr& parent, NodePtr root) {
        if (!root || api.getCloud().getFilesystemType(root->getFilesystem()) == NodeType::BackupRoot)
            return finish(action, Error::Forbidden);
        api.getFilesystem().stat(action->getNameString(), step(&UploadAction::takeStatus, action, parent));
    }

    void takeStatus(const Action& action, const NodePtr& parent, std::optional<FileStatus> status) {
        if (!status)
            return finish(action, Error::NotFound);
        action->setSize(status->size);
        action->setNumber(toNumber(status->kind == FileKind::Folder ? NodeType::Folder : NodeType::File));
        if (parent->isFull())
            return listNamesakes(action);
        // The upload goes ahead even if the children cannot be loaded, so their request has its own action.
        const auto load = std::make_shared<MutableActionData>(ActionType::GetChildren);
        api.sendRequest(
            std::make_shared<GetNodesRequest>(load, parent->getHandle(), GetNodesRequest::childrenOnly),
            step(&UploadAction::listNamesakes, action));
    }

    /// A file of the same name is no obstacle: the upload becomes its next version.
    void listNamesakes(const Action& action) {
        std::string name = action->getFileName();
        if (name.empty())
            name = baseNameOf(action->getNameString());
        api.getCloud().getChildren(
            action->getParentHandle(), step(&UploadAction::handOver, action),
            [name](const NodeData& child) { return child.isNotFile() && child.getName() == name; },
            SortOrder::None);
    }

    void handOver(const Action& action, NodeListPtr namesakes) {
        if (namesakes && !namesakes->empty())
            return finish(action, Error::AlreadyExists);
        api.getTransferManager().processTransferAction(action, *this);
    }
};

class DownloadAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return (action->getNodeHandle() || action->getLink()) && action->getName();
    }

    void process(const Action& action) override {
        if (!action->getLink())
            api.getCloud().getNodeById(action->getNodeHandle(), step(&DownloadAction::handOver, action));
        else if (parsePublicLink(*action))
            api.sendRequest(std::make_shared<DownloadRequest>(action),
                            step(&DownloadAction::openLink, action));
        else
            finish(action, Error::WrongParameters);
    }

    void openLink(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        // A link names a file or a folder, whose name and hashes lie in its attributes. Without them, as the
        // service may claim for a root, a file would be written with nothing to check it by.
        if (action->getAttributes().value_or(Bytes{}).empty())
            return finish(action, Error::Cryptographic);
        const auto node = DownloadRequest::nodeOfLink(action);
        node->setHandle(action->getNodeHandle());
        api.getCloud().decryptAttributes(node->getCrypto(), action->getAttributes().value_or(Bytes{}), node,
                                         step(&DownloadAction::checkDecrypted, action, node));
    }

    void checkDecrypted(const Action& action, const NodePtr& node, bool decrypted) {
        if (!decrypted)
            return finish(action, Error::Cryptographic);
        handOver(action, node);
    }

    void handOver(const Action& action, NodePtr node) {
        if (!node)
            return finish(action, Error::NotFound);
        setDownloadSource(*action, node);
        api.getTransferManager().processTransferAction(action, *this);
    }
};

} // namespace

void addTransferActions(ActionProcessorDirectory& directory) {
    directory.add<UploadAction>(ActionType::Upload);
    directory.add<DownloadAction>(ActionType::Download);
}

} // namespace corvane
