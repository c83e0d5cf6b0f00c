#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "action/operations.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_types.h"
#include "request/node_query_requests.h"
#include "request/node_requests.h"

#include <algorithm>

// Moving, copying and deleting nodes.
namespace corvane {
namespace {

Error checkTarget(const NodeData& node, const NodePtr& target) {
    if (!target)
        return Error::NotFound;
    return node.isExternal() != target->isExternal() || target->isArchived() ? Error::Forbidden
                                                                             : Error::Success;
}

class MoveNodeAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && action->getParentHandle() &&
               action->getNodeHandle() != action->getParentHandle();
    }

    void processNode(const Action& action, NodePtr node) override {
        action->setNode(node);
        if (node->getParentHandle() == action->getParentHandle() || node->isRoot())
            return finish(action, Error::Forbidden);
        api.getCloud().getNodeById(action->getParentHandle(), step(&MoveNodeAction::checkNesting, action));
    }

    void checkNesting(const Action& action, NodePtr target) {
        if (const Error refusal = checkTarget(*action->getNode(), target); refusal.isFailure())
            return finish(action, refusal);
        api.getCloud().isDescendant(action->getNodeHandle(), target->getHandle(),
                                    step(&MoveNodeAction::wrapKeys, action, target));
    }

    void wrapKeys(const Action& action, NodePtr target, bool isKnown, bool targetIsInside) {
        if (!isKnown || targetIsInside)
            return finish(action, Error::Forbidden);
        const NodePtr node = action->getNode();
        if (spaceOf(*node) == spaceOf(*target))
            return api.getCloud().encryptChildKey(node, target, step(&MoveNodeAction::moveNode, action));

        // What lies below would otherwise depend on the keys of its old space, which may be closed or
        // deleted, and which the users of the new one do not have.
        auto request =
            std::make_shared<GetNodesRequest>(action, node->getHandle(), GetNodesRequest::wholeSubtree);
        api.sendRequest(request, step(&MoveNodeAction::wrapSubtree, action, request));
    }

    /// The filesystem of the secret space or shared drive that holds the node; 0 outside of them.
    FilesystemId spaceOf(const NodeData& node) const {
        const NodeType type = api.getCloud().getFilesystemType(node.getFilesystem());
        return type == NodeType::Secret || type == NodeType::SharedDrive ? node.getFilesystem() : 0;
    }

    void moveNode(const Action& action, FilesystemId filesystem, OptionalBytes childKey) {
        if (!storeChildKey(action, filesystem, std::move(childKey)))
            return finish(action, Error::Cryptographic);
        send<MoveNodeRequest>(action, api.getInstanceId());
    }

    void wrapSubtree(const Action& action, std::shared_ptr<GetNodesRequest> request) {
        if (action->getError().isFailure())
            return finish(action);
        const NodeListPtr nodes = request->getLoadedNodes();
        if (nodes->empty() ||
            !std::ranges::all_of(*nodes, [](const NodePtr& node) { return !!node->getKey(); }))
            return finish(action, Error::Cryptographic);
        auto top = std::make_shared<MutableNodeData>(*nodes->front());
        top->setParentHandle(action->getParentHandle());
        nodes->front() = std::move(top);
        api.getCloud().encryptNodeList(nodes, step(&MoveNodeAction::moveSubtree, action));
    }

    void moveSubtree(const Action& action, EncryptedNodeListPtr nodes) {
        if (!nodes)
            return finish(action, Error::Cryptographic);
        storeChildKey(action, nodes->front()->getFilesystem(), nodes->front()->getEncryptedChildKey());
        send<MoveNodeRequest>(action, api.getInstanceId(), *nodes);
    }
};

/// Copies what the model holds: the facade loads the subtree first.
class CopyNodeAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && action->getParentHandle();
    }

    void processNode(const Action& action, NodePtr source) override {
        action->setNode(source);
        if (source->isRoot())
            return finish(action, Error::Forbidden);
        api.getCloud().getNodeById(action->getParentHandle(), step(&CopyNodeAction::copy, action));
    }

    void copy(const Action& action, NodePtr target) {
        if (const Error refusal = checkTarget(*action->getNode(), target); refusal.isFailure())
            return finish(action, refusal);
        api.getCloud().createCopyNodeList(action->getNodeHandle(), target->getHandle(),
                                          step(&CopyNodeAction::addNodes, action));
    }
};

class DeleteNodeAction : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

protected:
    void processNode(const Action& action, NodePtr node) override {
        action->setNode(node);
        if (node->isRoot())
            return finish(action, Error::Forbidden);
        // Anybody can send a record, so it must go even if its key is missing or cannot be wrapped yet.
        if (node->getType() == NodeType::Record &&
            (!node->getKey() || node->getCrypto() == SchemeId::Asymmetric))
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        if (const auto root = rootOfType(node->getType()))
            return wrapKeyFor(action, api.getCloud().getRootNode(*root));

        const NodeType filesystem = api.getCloud().getFilesystemType(node->getFilesystem());
        if (filesystem == NodeType::Secret || filesystem == NodeType::SharedDrive)
            api.getCloud().getNodeById(filesystemRootHandle(node->getFilesystem()),
                                       step(&DeleteNodeAction::wrapKeyFor, action));
        else
            liesInBackups(api.getCloud(), *node, step(&DeleteNodeAction::wrapKeyForBin, action));
    }

private:
    /// The root below which all nodes of a type lie; none for files and folders.
    static std::optional<NodeType> rootOfType(NodeType type) {
        using enum NodeType;
        switch (type) {
        case Device:
        case Backup:
        case Snapshot: return BackupRoot;
        case Inbox:
        case Record: return RegisterRoot;
        case Share: return SharedRoot;
        case Contact:
        case Outbox: return ContactRoot;
        default: return std::nullopt;
        }
    }

    void wrapKeyForBin(const Action& action, bool inBackups) {
        if (inBackups)
            return finish(action, Error::Forbidden);
        wrapKeyFor(action, api.getCloud().getRootNode(NodeType::RubbishRoot));
    }

    void wrapKeyFor(const Action& action, NodePtr holder) {
        api.getCloud().encryptChildKey(action->getNode(), holder,
                                       step(&DeleteNodeAction::choose, action, holder));
    }

    void choose(const Action& action, NodePtr holder, FilesystemId filesystem, OptionalBytes childKey) {
        if (!holder || !storeChildKey(action, filesystem, std::move(childKey)))
            return finish(action, Error::Cryptographic);
        const bool wantsBin = DeleteMode{action->getNumber3()} != DeleteMode::ForGood;
        if (holder->getType() != NodeType::RubbishRoot || !wantsBin)
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        api.getCloud().isDescendant(holder->getHandle(), action->getNodeHandle(),
                                    step(&DeleteNodeAction::moveToBin, action, holder->getHandle()));
    }

    void moveToBin(const Action& action, Handle bin, bool isKnown, bool isInBin) {
        if (isKnown && isInBin)
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        action->setParentHandle(bin);
        send<MoveNodeRequest>(action, api.getInstanceId());
    }
};

/// Deletes nodes of one type only.
template <NodeType type>
class DeleteNodeOfTypeAction final : public DeleteNodeAction {
public:
    using DeleteNodeAction::DeleteNodeAction;

private:
    void processNode(const Action& action, NodePtr node) override {
        if (node->getType() != type)
            return finish(action, Error::Forbidden);
        DeleteNodeAction::processNode(action, std::move(node));
    }
};

} // namespace

void addNodeMoveActions(ActionProcessorDirectory& directory) {
    directory.add<MoveNodeAction>(ActionType::MoveNode);
    directory.add<CopyNodeAction>(ActionType::CopyNode);
    directory.add<DeleteNodeAction>(ActionType::DeleteNode);
    directory.add<DeleteNodeOfTypeAction<NodeType::Device>>(ActionType::DeleteDevice);
    directory.add<DeleteNodeOfTypeAction<NodeType::Backup>>(ActionType::DeleteBackup);
}

} // namespace corvane
