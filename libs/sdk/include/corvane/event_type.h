#pragma once

#include "corvane/types.h"

namespace corvane {

/// The kinds of event, with the slots of `EventData` that each fills. The node events, the first six, also
/// carry the path, the client id and the external flag.
enum class EventType : int32_t {
    NodesAdded = 0,          ///< node (the first), nodes
    NodeMoved = 1,           ///< node handle, node, previous node
    NodeDeleted = 2,         ///< node handle, and the node if it was known
    NodeRenamed = 3,         ///< node handle, node, previous node, name; also for changed attributes
    MetadataAdded = 4,       ///< node handle, node
    KeysRewritten = 5,       ///< node, nodes
    LoggedOut = 6,           ///< The service refused a batch, which ended the session.
    ReloadFinished = 7,      ///< The whole cache was replaced.
    AccountReady = 8,        ///< The node tree can be used.
    ConnectivityChanged = 9, ///< state
    AccountInfoChanged = 10, ///< account information
};

enum class Connectivity : int32_t { Lost, Recovered };

} // namespace corvane
