#include "api/key_rewriter.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_types.h"
#include "data/mutable_node_data.h"
#include "request/node_requests.h"

#include <utility>

namespace corvane {

struct KeyRewriter::Run {
    std::set<Handle> remaining;
    unsigned resetsAtStart = 0;
    EncryptedNodeListPtr encrypted = std::make_shared<EncryptedNodeList>();
    bool hasFailures = false;
};

void KeyRewriter::rewriteNodes() {
    if (queue.empty())
        return;
    LOG_DEBUG("{} nodes queued for rewrite", queue.size());
    findNext(std::make_shared<Run>(Run{std::exchange(queue, {}), resets}));
}

void KeyRewriter::reset() {
    queue.clear();
    ++resets;
}

void KeyRewriter::findNext(const RunPtr& run) {
    if (run->resetsAtStart != resets)
        return;
    if (run->remaining.empty())
        return send(*run);
    const Handle handle = run->remaining.extract(run->remaining.begin()).value();
    api.getCloud().getNodeById(handle, std::bind_front(&KeyRewriter::encrypt, this, run));
}

void KeyRewriter::encrypt(const RunPtr& run, const NodePtr& node) {
    if (!node)
        return findNext(run);
    // The model keeps the old scheme until the service has the new keys.
    const auto copy = std::make_shared<MutableNodeData>(*node);
    copy->setCrypto(SchemeId::Default);
    api.getCloud().encryptNode(copy, std::bind_front(&KeyRewriter::collect, this, run, node->getHandle()));
}

void KeyRewriter::collect(const RunPtr& run, Handle handle, EncryptedNodePtr node) {
    if (node) {
        // The stored attributes stay valid, and these might undo a change that is on its way.
        node->setEncryptedAttributes({});
        run->encrypted->push_back(std::move(node));
    } else {
        LOG_ERROR("Encryption of node {} has failed", handle);
        run->hasFailures = true;
    }
    findNext(run);
}

void KeyRewriter::send(const Run& run) {
    if (!run.encrypted->empty()) {
        LOG_DEBUG("Rewritting keys for {} nodes", run.encrypted->size());
        api.sendRequest(std::make_shared<RewriteKeysRequest>(run.encrypted, api.getInstanceId()));
    } else if (run.hasFailures) {
        LOG_ERROR("Unable to rewrite any node");
    } else {
        LOG_DEBUG("There isn't any node to rewrite");
    }
}

} // namespace corvane
