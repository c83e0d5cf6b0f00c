#pragma once

#include "request/node_messages.h"

namespace corvane {

class ApiManager;

/// Where the version that a received node replaces is looked for. Memory alone is enough for nodes that are
/// mostly new.
enum class Replaces { InMemory, Anywhere };

/// Decrypts received nodes into the cloud model, and queues those under the account's public key for
/// rewriting. Gives the nodes that were stored, in their order; never null.
void storeReceivedNodes(ApiManager& api, const NodeMessages* messages, Replaces replaces,
                        std::function<void(NodeListPtr)> done);

} // namespace corvane
