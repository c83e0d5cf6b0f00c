#include "request/node_requests.h"

#include "api/key_rewriter.h"
#include "backup/backup_manager.h"
#include "backup/device_name.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "request/received_nodes.h"

namespace corvane {
namespace {

std::shared_ptr<MutableEventData> makeListEvent(EventType type, NodeListPtr nodes) {
    auto event = makeNodeEvent(type, 0, nodes->front());
    event->setNodes(std::move(nodes));
    return event;
}

uint64_t extraNumberOf(const ActionData& action) {
    // These two hold a handle, which does not fit the action's number.
    const NodePtr node = action.getNode();
    if (node && (node->getType() == NodeType::SharedDrive || node->getType() == NodeType::Contact))
        return node->getExtraNumber();
    return static_cast<uint32_t>(action.getNumber());
}

} // namespace

bool storeChildKey(const Action& action, FilesystemId filesystem, OptionalBytes childKey) {
    if (!childKey) {
        LOG_ERROR("Unable to encrypt child key");
        return false;
    }
    action->setValue(filesystem);
    action->setEncryptedKey(std::move(childKey));
    return true;
}

AddNodesRequest::AddNodesRequest(const Action& action, const EncryptedNodeListPtr& nodes, uint64_t clientId)
    : NodeChangeRequest(action) {
    Message message;
    message.clientId = clientId;
    message.parent = action->getParentHandle();
    message.nodes = buildNodeMessages(*nodes);
    setMessage(message);
}

void AddNodesRequest::apply(ApiManager& api, const Response& response) {
    storeReceivedNodes(api, response.nodes(), Replaces::InMemory,
                       step(&AddNodesRequest::report, std::ref(api)));
}

void AddNodesRequest::report(ApiManager& api, NodeListPtr added) {
    if (added->empty())
        return giveUp("Unknown nodes during addition");
    announce(api, makeListEvent(EventType::NodesAdded, std::move(added)));
}

RenameNodeRequest::RenameNodeRequest(const Action& action, uint64_t clientId)
    : NodeChangeRequest(action, {.clientId = clientId,
                                 .node = action->getNodeHandle(),
                                 .attributes = action->getAttributes().value_or(Bytes{}),
                                 .extraNumber = extraNumberOf(*action)}) {}

void RenameNodeRequest::apply(ApiManager& api, const Response& response) {
    if (!response.node())
        return report(api, nullptr, nullptr);
    api.getCloud().getNodeById(response.node()->handle(), step(&RenameNodeRequest::replace, std::ref(api)));
}

void RenameNodeRequest::replace(ApiManager& api, MutableNodePtr previous) {
    if (!previous)
        return report(api, nullptr, nullptr);
    api.getCloud().addNode(parseNodeMessage(*getResponse()->node()),
                           step(&RenameNodeRequest::report, std::ref(api), std::move(previous)), false);
}

void RenameNodeRequest::report(ApiManager& api, NodePtr previous, MutableNodePtr node) {
    if (!node)
        return giveUp("Error updating node");
    auto event = makeNodeEvent(EventType::NodeRenamed, node->getHandle(), node);
    event->setPreviousNode(std::move(previous));
    event->setName(node->getName());
    if (!action)
        api.getBackupManager().onExternalChange(node);
    if (node->getType() == NodeType::Device)
        spreadDeviceName(api.getCloud(), *node, step(&RenameNodeRequest::conclude, std::ref(api), event));
    else
        conclude(api, std::move(event));
}

void RenameNodeRequest::conclude(ApiManager& api, std::shared_ptr<MutableEventData> event) {
    announce(api, std::move(event));
}

MoveNodeRequest::MoveNodeRequest(const Action& action, uint64_t clientId, const EncryptedNodeList& subtree)
    : NodeChangeRequest(action) {
    Message message;
    message.clientId = clientId;
    message.node = action->getNodeHandle();
    message.parent = action->getParentHandle();
    message.filesystem = action->getValue();
    message.childkey = action->getEncryptedKey().value_or(Bytes{});
    message.nodes = buildNodeMessages(subtree);
    setMessage(message);
}

void MoveNodeRequest::apply(ApiManager& api, const Response& response) {
    if (!response.nodes() || response.nodes()->size() == 0)
        return giveUp("Error moving node");
    api.getCloud().getNodeById(getMoved().handle(), step(&MoveNodeRequest::findParent, std::ref(api)));
}

void MoveNodeRequest::findParent(ApiManager& api, MutableNodePtr node) {
    previous = std::move(node);
    api.getCloud().getNodeById(getMoved().parent(), step(&MoveNodeRequest::leaveOldPlace, std::ref(api)));
}

void MoveNodeRequest::leaveOldPlace(ApiManager& api, MutableNodePtr parent) {
    // The subtree goes if it moves out of sight, or if the response brings all of it anew.
    if (previous && (!parent || getMoved().full()))
        api.getCloud().removeNode(previous->getHandle(),
                                  step(&MoveNodeRequest::enterNewPlace, std::ref(api)));
    else
        enterNewPlace(api);
}

void MoveNodeRequest::enterNewPlace(ApiManager& api) {
    storeReceivedNodes(api, getResponse()->nodes(), Replaces::Anywhere,
                       step(&MoveNodeRequest::report, std::ref(api)));
}

void MoveNodeRequest::report(ApiManager& api, NodeListPtr stored) {
    if (stored->empty() && !previous)
        return giveUp("Error moving node");
    if (stored->empty()) {
        auto outOfSight = std::make_shared<MutableNodeData>(*previous);
        outOfSight->setParentHandle(getMoved().parent());
        stored->push_back(std::move(outOfSight));
    }
    auto event = makeNodeEvent(EventType::NodeMoved, getMoved().handle(), stored->front());
    event->setPreviousNode(previous);
    announce(api, std::move(event));
}

DeleteNodeRequest::DeleteNodeRequest(const Action& action, uint64_t clientId)
    : NodeChangeRequest(action, {.clientId = clientId,
                                 .node = action->getNodeHandle(),
                                 .filesystem = action->getValue(),
                                 .childkey = action->getEncryptedKey().value_or(Bytes{})}) {}

void DeleteNodeRequest::apply(ApiManager& api, const Response& response) {
    api.getKeyRewriter().removeNodeFromRewrite(response.node());
    api.getCloud().getNodeById(response.node(), step(&DeleteNodeRequest::remove, std::ref(api)));
}

void DeleteNodeRequest::remove(ApiManager& api, MutableNodePtr node) {
    const Handle handle = getResponse()->node();
    auto event = makeNodeEvent(EventType::NodeDeleted, handle, node);
    if (node && node->isSecretOrSharedDrive())
        api.getCloud().getNodePath(handle, step(&DeleteNodeRequest::close, std::ref(api), std::move(event)));
    else
        api.getCloud().removeNode(handle, step(&DeleteNodeRequest::report, std::ref(api), std::move(event)));
}

void DeleteNodeRequest::close(ApiManager& api, std::shared_ptr<MutableEventData> event, std::string path) {
    event->setPath(std::move(path));
    const auto closeSpace =
        event->getNode()->getType() == NodeType::Secret ? &Cloud::closeSecret : &Cloud::closeSharedDrive;
    (api.getCloud().*closeSpace)(getResponse()->node(),
                                 step(&DeleteNodeRequest::report, std::ref(api), event));
}

void DeleteNodeRequest::report(ApiManager& api, std::shared_ptr<MutableEventData> event) {
    if (const NodePtr node = event->getNode())
        api.getBackupManager().onNodeDeleted(*node);
    announce(api, std::move(event));
}

RewriteKeysRequest::RewriteKeysRequest(const EncryptedNodeListPtr& nodes, uint64_t clientId) {
    Message message;
    message.clientId = clientId;
    message.nodes = buildNodeMessages(*nodes);
    setMessage(message);
}

void RewriteKeysRequest::apply(ApiManager& api, const Response& response) {
    storeReceivedNodes(api, response.nodes(), Replaces::Anywhere,
                       step(&RewriteKeysRequest::report, std::ref(api)));
}

void RewriteKeysRequest::report(ApiManager& api, NodeListPtr rewritten) {
    if (rewritten->empty())
        return notifyFinished();
    for (const NodePtr& node : *rewritten)
        api.getKeyRewriter().removeNodeFromRewrite(node->getHandle());
    announce(api, makeListEvent(EventType::KeysRewritten, std::move(rewritten)));
}

} // namespace corvane
