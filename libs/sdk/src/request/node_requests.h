#pragma once

#include "protocol/nodes.h"
#include "request/node_change_request.h"

// The commands that change the node tree. The node that was changed becomes the action's node.
namespace corvane {

/// Adds nodes below the action's parent handle.
class AddNodesRequest final : public NodeChangeRequest<AddNodesMessage, AddNodesResponse> {
public:
    AddNodesRequest() = default;
    AddNodesRequest(const Action& action, const EncryptedNodeListPtr& nodes, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void report(ApiManager& api, NodeListPtr added);
};

/// Gives the node of the node handle the action's attributes, if it has any, and a new extra number: the
/// action's number or, if the action's node is a shared drive or a contact, the extra number of that node.
class RenameNodeRequest final : public NodeChangeRequest<RenameNodeMessage, RenameNodeResponse> {
public:
    RenameNodeRequest() = default;
    RenameNodeRequest(const Action& action, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void replace(ApiManager& api, MutableNodePtr previous);
    void report(ApiManager& api, NodePtr previous, MutableNodePtr node);
    void conclude(ApiManager& api, std::shared_ptr<MutableEventData> event);
};

/// Puts a child key where the two requests below look for it. False if there is none.
bool storeChildKey(const Action& action, FilesystemId filesystem, OptionalBytes childKey);

/// Moves the node of the node handle to the parent handle. The action's value is the new filesystem, and its
/// encrypted key the new child key. `subtree` is for a move into or out of a secret space or shared drive.
class MoveNodeRequest final : public NodeChangeRequest<MoveNodeMessage, MoveNodeResponse> {
public:
    MoveNodeRequest() = default;
    MoveNodeRequest(const Action& action, uint64_t clientId, const EncryptedNodeList& subtree = {});

private:
    const NodeMessage& getMoved() const { return *getResponse()->nodes()->Get(0); }

    void apply(ApiManager& api, const Response& response) override;
    void findParent(ApiManager& api, MutableNodePtr node);
    void leaveOldPlace(ApiManager& api, MutableNodePtr parent);
    void enterNewPlace(ApiManager& api);
    void report(ApiManager& api, NodeListPtr stored);

    NodePtr previous;
};

/// Deletes the node of the node handle for good, with all below it.
class DeleteNodeRequest final : public NodeChangeRequest<DeleteNodeMessage, DeleteNodeResponse> {
public:
    DeleteNodeRequest() = default;
    DeleteNodeRequest(const Action& action, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void remove(ApiManager& api, MutableNodePtr node);
    void close(ApiManager& api, std::shared_ptr<MutableEventData> event, std::string path);
    void report(ApiManager& api, std::shared_ptr<MutableEventData> event);
};

/// Replaces the keys of nodes that stay where they are. It has no action.
class RewriteKeysRequest final : public NodeChangeRequest<RewriteKeysMessage, RewriteKeysResponse> {
public:
    RewriteKeysRequest() = default;
    RewriteKeysRequest(const EncryptedNodeListPtr& nodes, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void report(ApiManager& api, NodeListPtr rewritten);
};

} // namespace corvane
