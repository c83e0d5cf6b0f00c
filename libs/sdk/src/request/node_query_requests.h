#pragma once

#include "cloud/cloud_types.h"
#include "protocol/nodes.h"
#include "request/service_request.h"

namespace corvane {

/// Brings nodes into the cloud model.
class GetNodesRequest final : public ServiceRequest<GetNodesMessage, GetNodesResponse> {
public:
    /// The mode that asks for the account's filesystems, its roots and the top of each tree.
    static constexpr uint8_t firstLoad = 1;

    /// Levels.
    static constexpr uint32_t wholeSubtree = 0;
    static constexpr uint32_t childrenOnly = 1;

    /// Asks for what the action's slots say: parent handle, size as the levels, node handle, second number as
    /// the mode. The node of the node handle becomes the action's node; after a first load the cloud root
    /// does.
    explicit GetNodesRequest(const Action& action);

    /// Asks for `parent` and what lies below it, and touches nothing in the action but its error.
    GetNodesRequest(const Action& action, Handle parent, uint32_t levels);

    /// What was stored, parents first; null until the response has been applied.
    const NodeListPtr& getLoadedNodes() const { return loadedNodes; }

private:
    GetNodesRequest(const Action& action, const Message& fields);

    void apply(ApiManager& api, const Response& response) override;
    void storeNodes(ApiManager& api, bool);
    void useNodes(ApiManager& api, NodeListPtr nodes);
    void takeWantedNode(MutableNodePtr node);
    void commitFirstLoad(ApiManager& api);
    void announceFirstLoad(ApiManager& api);

    const bool isFirstLoad;
    const Handle wantedNode;
    bool ownsTransaction = false;
    NodeListPtr loadedNodes;
};

/// Asks for a file of the account with the fingerprint in the action's metadata slot, and of its size unless
/// that is 0. The file becomes the action's node; without one the error is `Error::NotFound`.
class GetNodeByFingerprintRequest final
    : public ServiceRequest<GetNodeByFingerprintMessage, GetNodeByFingerprintResponse> {
public:
    explicit GetNodeByFingerprintRequest(const Action& action);

private:
    void apply(ApiManager& api, const Response& response) override;
    void takeFile(NodeListPtr nodes);
};

} // namespace corvane
