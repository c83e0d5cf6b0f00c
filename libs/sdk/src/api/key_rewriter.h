#pragma once

#include "api/api_manager.h"

#include <set>

namespace corvane {

/// Nodes that others put into the account arrive under its public key, which is slow to undo. This encrypts
/// them again under the default scheme and stores the new keys on the service. Main loop only.
class KeyRewriter {
public:
    explicit KeyRewriter(ApiManager& api) : api(api) {}

    void queueNodeForRewrite(Handle node) { queue.insert(node); }
    void removeNodeFromRewrite(Handle node) { queue.erase(node); }

    /// Drops the queue.
    void reset() { queue.clear(); }

private:
    ApiManager& api;
    std::set<Handle> queue;
};

} // namespace corvane
