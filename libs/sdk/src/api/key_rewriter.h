#pragma once

#include "api/api_manager.h"
#include "cloud/cloud_types.h"

#include <set>

namespace corvane {

/// Nodes that others put into the account arrive under its public key, which is slow to undo. This encrypts
/// them again under the default scheme and stores the new keys on the service. Main loop only.
class KeyRewriter {
public:
    explicit KeyRewriter(ApiManager& api) : api(api) {}

    void queueNodeForRewrite(Handle node) { queue.insert(node); }
    void removeNodeFromRewrite(Handle node) { queue.erase(node); }

    /// Sends all queued nodes in one request. One that is missing or does not encrypt is left out.
    void rewriteNodes();

    /// Drops the queue and the runs under way, whose nodes belong to the session that ends.
    void reset();

private:
    struct Run;
    using RunPtr = std::shared_ptr<Run>;

    void findNext(const RunPtr& run);
    void encrypt(const RunPtr& run, const NodePtr& node);
    void collect(const RunPtr& run, Handle handle, EncryptedNodePtr node);
    void send(const Run& run);

    ApiManager& api;
    std::set<Handle> queue;
    unsigned resets = 0;
};

} // namespace corvane
