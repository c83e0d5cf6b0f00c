#include "request/received_nodes.h"

#include "api/key_rewriter.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_types.h"

namespace corvane {
namespace {

/// A long list reaches the model piece by piece, and whoever found a folder marked full meanwhile would take
/// a part of its children for all. This clears the marks, and returns the folders to store again at the end.
EncryptedNodeListPtr withholdFullMarks(const EncryptedNodeList& nodes) {
    auto folders = std::make_shared<EncryptedNodeList>();
    if (nodes.size() == 1)
        return folders;
    for (const EncryptedNodePtr& node : nodes) {
        if (node->isFull()) {
            folders->push_back(std::make_shared<EncryptedNodeData>(*node));
            node->setFull(false);
        }
    }
    return folders;
}

/// `newer` is a part of `nodes`, in the same order.
void replaceWith(NodeList& nodes, const NodeList& newer) {
    auto next = newer.begin();
    for (NodePtr& node : nodes) {
        if (next != newer.end() && (*next)->getHandle() == node->getHandle())
            node = *next++;
    }
}

void markFull(Cloud& cloud, EncryptedNodeListPtr folders, NodeListPtr stored, Cloud::NodeListCallback done) {
    if (folders->empty() || stored->empty())
        return done(std::move(stored));
    auto finish = [stored = std::move(stored), done = std::move(done)](NodeListPtr marked) {
        replaceWith(*stored, *listOrEmpty(std::move(marked)));
        done(stored);
    };
    cloud.addNodes(std::move(folders), std::move(finish), true);
}

void queueForRewrite(KeyRewriter& rewriter, const NodeList& nodes) {
    for (const NodePtr& node : nodes) {
        if (node->getCrypto() == SchemeId::Asymmetric && node->getKey() && !node->isRoot())
            rewriter.queueNodeForRewrite(node->getHandle());
    }
}

} // namespace

void storeReceivedNodes(ApiManager& api, const NodeMessages* messages, Replaces replaces,
                        std::function<void(NodeListPtr)> done) {
    EncryptedNodeListPtr nodes = getEncryptedNodes(messages);
    auto complete = [&api, folders = withholdFullMarks(*nodes), done = std::move(done)](NodeListPtr stored) {
        stored = listOrEmpty(std::move(stored));
        queueForRewrite(api.getKeyRewriter(), *stored);
        markFull(api.getCloud(), folders, std::move(stored), done);
    };
    api.getCloud().addNodes(std::move(nodes), std::move(complete), replaces == Replaces::InMemory);
}

} // namespace corvane
