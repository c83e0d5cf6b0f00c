#include "request/node_query_requests.h"

#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "platform/memory_usage.h"
#include "request/received_nodes.h"

namespace corvane {

GetNodesRequest::GetNodesRequest(const Action& action)
    : GetNodesRequest(action, {.parent = action->getParentHandle(),
                               .levels = static_cast<uint32_t>(action->getSize()),
                               .node = action->getNodeHandle(),
                               .mode = static_cast<uint8_t>(action->getNumber2())}) {}

GetNodesRequest::GetNodesRequest(const Action& action, Handle parent, uint32_t levels)
    : GetNodesRequest(action, {.parent = parent, .levels = levels}) {}

GetNodesRequest::GetNodesRequest(const Action& action, const Message& fields)
    : ServiceRequest(action, fields), isFirstLoad(fields.mode == firstLoad), wantedNode(fields.node) {}

void GetNodesRequest::apply(ApiManager& api, const Response& response) {
    // Once events are followed, the first and the last request of the batch see to the transaction.
    ownsTransaction = isFirstLoad && api.getCloud().getAccountStatus() == 0;
    if (ownsTransaction)
        api.getSessionManager().beginCloudTransaction();
    api.getCloud().addFilesystems(parseFilesystemMessages(response.filesystems()),
                                  step(&GetNodesRequest::storeNodes, std::ref(api)));
}

void GetNodesRequest::storeNodes(ApiManager& api, bool) {
    // The ancestors that come with a single node are mostly known, and must stay marked full.
    const Replaces replaces = wantedNode ? Replaces::Anywhere : Replaces::InMemory;
    storeReceivedNodes(api, getResponse()->nodes(), replaces,
                       step(&GetNodesRequest::useNodes, std::ref(api)));
}

void GetNodesRequest::useNodes(ApiManager& api, NodeListPtr nodes) {
    loadedNodes = std::move(nodes);
    const NodeMessages* received = getResponse()->nodes();
    if (loadedNodes->empty() && (isFirstLoad || (received && received->size() > 0)))
        takeWantedNode(nullptr);
    else if (isFirstLoad)
        commitFirstLoad(api);
    else if (wantedNode)
        api.getCloud().getNodeById(wantedNode, step(&GetNodesRequest::takeWantedNode));
    else
        notifyFinished();
}

void GetNodesRequest::takeWantedNode(MutableNodePtr node) {
    if (!node) {
        LOG_ERROR("Unexpected error decrypting node");
        return fail(Error::Unknown);
    }
    action->setNode(std::move(node));
    notifyFinished();
}

void GetNodesRequest::commitFirstLoad(ApiManager& api) {
    action->setNode(api.getCloud().getCloudRoot());
    if (!ownsTransaction)
        return announceFirstLoad(api);
    api.getSessionManager().endCloudTransaction(getResponse()->accountStatus(), toText(getResponse()->link()),
                                                step(&GetNodesRequest::announceFirstLoad, std::ref(api)));
}

void GetNodesRequest::announceFirstLoad(ApiManager& api) {
    LOG_DEBUG("[action][{}] Cloud loaded from server. Peak Memory: {} MB Current Memory: {} MB", getName(),
              getPeakMemoryUsage(), getCurrentMemoryUsage());
    api.getSessionManager().announceAccountReady(finishing());
}

GetNodeByFingerprintRequest::GetNodeByFingerprintRequest(const Action& action)
    : ServiceRequest(action,
                     {.fingerprint = action->getMetadata().value_or(Bytes{}), .size = action->getSize()}) {}

void GetNodeByFingerprintRequest::apply(ApiManager& api, const Response& response) {
    storeReceivedNodes(api, response.nodes(), Replaces::Anywhere,
                       step(&GetNodeByFingerprintRequest::takeFile));
}

void GetNodeByFingerprintRequest::takeFile(NodeListPtr nodes) {
    if (nodes->empty() || !nodes->back()->isFile() || !nodes->back()->getHash())
        return fail(Error::NotFound);
    action->setNode(nodes->back());
    notifyFinished();
}

} // namespace corvane
