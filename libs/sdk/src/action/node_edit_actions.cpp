#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "cloud/cloud.h"
#include "crypto/base64.h"
#include "data/mutable_node_data.h"
#include "filesystem/filesystem_module.h"
#include "request/node_query_requests.h"

#include <algorithm>

// Creating nodes, changing what their attributes say, and checking a local file against a node's hash.
namespace corvane {
namespace {

class AddNodesAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        const NodeListPtr nodes = action->getNodes();
        return nodes && !nodes->empty() && action->getParentHandle() &&
               std::ranges::all_of(*nodes, [](const NodePtr& node) {
                   return node->hasName() && isValidNodeName(node->getName());
               });
    }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getParentHandle(), step(&AddNodesAction::checkParent, action));
    }

    void checkParent(const Action& action, NodePtr parent) {
        if (!parent)
            return finish(action, Error::NotFound);
        if (parent->isArchived() || parent->getType() == NodeType::Snapshot)
            return finish(action, Error::Forbidden);
        liesInBackups(api.getCloud(), *parent, step(&AddNodesAction::loadSiblings, action, parent));
    }

    /// A name may be taken by a node that is not loaded yet.
    void loadSiblings(const Action& action, NodePtr parent, bool inBackups) {
        if (inBackups)
            return finish(action, Error::Forbidden);
        if (parent->isFull())
            return listSiblings(action);
        api.sendRequest(
            std::make_shared<GetNodesRequest>(action, parent->getHandle(), GetNodesRequest::childrenOnly),
            step(&AddNodesAction::listSiblings, action));
    }

    void listSiblings(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        api.getCloud().getChildrenByName(action->getParentHandle(),
                                         step(&AddNodesAction::checkNames, action));
    }

    void checkNames(const Action& action, NodesByNamePtr siblings) {
        if (!siblings)
            return finish(action, Error::Unknown);
        // Copies, since the client may be reading the action's own list.
        auto nodes = std::make_shared<NodeList>();
        const NodeListPtr given = action->getNodes();
        for (const NodePtr& node : *given) {
            if (siblings->contains(node->getName()))
                return finish(action, Error::AlreadyExists);
            auto copy = std::make_shared<MutableNodeData>(*node);
            copy->setCrypto(api.getCloud().getCryptoScheme());
            nodes->push_back(std::move(copy));
        }
        action->setNodes(nodes);
        addNodes(action, std::move(nodes));
    }
};

class RenameNodeAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && isValidNodeName(action->getNameString());
    }

    void processNode(const Action& action, NodePtr node) override {
        if ((node->isRoot() && node->getType() != NodeType::SharedDrive) ||
            node->getType() == NodeType::Snapshot)
            return finish(action, Error::Forbidden);
        liesInBackups(api.getCloud(), *node, step(&RenameNodeAction::rename, action, node));
    }

    void rename(const Action& action, NodePtr node, bool inBackups) {
        if (inBackups)
            return finish(action, Error::Forbidden);
        auto renamed = std::make_shared<MutableNodeData>(*node);
        renamed->setName(action->getName());
        saveAttributes(action, std::move(renamed));
    }
};

bool namesNodeAndTag(const Action& action) {
    return action->getNodeHandle() && action->getNumber() >= 0 &&
           action->getNumber() <= toNumber(NodeTag::HighlyConfidential);
}

class ManageNodeTagAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override { return namesNodeAndTag(action); }

    void processNode(const Action& action, NodePtr node) override {
        if (!node->isFile() && node->getType() != NodeType::Folder)
            return finish(action, Error::WrongParameters);
        auto tagged = std::make_shared<MutableNodeData>(*node);
        tagged->setTag(static_cast<NodeTag>(action->getNumber()));
        saveAttributes(action, std::move(tagged));
    }
};

class ManageFolderSyncAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override { return namesNodeAndTag(action); }

    void processNode(const Action& action, NodePtr node) override {
        if (node->getType() != NodeType::Folder)
            return finish(action, Error::WrongParameters);
        auto switched = std::make_shared<MutableNodeData>(*node);
        switched->setSynced(!node->isSynced());
        saveAttributes(action, std::move(switched));
    }
};

/// The session slot holds the expected hash, the text the local path.
class VerifyHashAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getSession() && action->getText();
    }

    void process(const Action& action) override {
        api.getFilesystem().signFile(action->getTextString(), step(&VerifyHashAction::compare, action));
    }

    void compare(const Action& action, std::optional<FileHashes> hashes) {
        if (!hashes)
            return finish(action, Error::NotFound);
        if (hashes->fullHash.empty())
            return finish(action, Error::Unknown);
        const std::string found = Base64::encodeUrl(hashes->fullHash);
        action->setNumber(action->getSessionString().compare(found));
        action->setText(found);
        finish(action);
    }
};

} // namespace

void addNodeEditActions(ActionProcessorDirectory& directory) {
    directory.add<AddNodesAction>(ActionType::AddNodes);
    directory.add<RenameNodeAction>(ActionType::RenameNode);
    directory.add<ManageNodeTagAction>(ActionType::ManageNodeTag);
    directory.add<ManageFolderSyncAction>(ActionType::ManageFolderSync);
    directory.add<VerifyHashAction>(ActionType::VerifyHash);
}

} // namespace corvane
