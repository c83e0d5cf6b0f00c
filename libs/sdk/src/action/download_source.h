#pragma once

#include "data/mutable_action_data.h"

// What the actions that read a node's content have in common.
namespace corvane {

/// Reads a link to a file or a folder into the action: the identifier as its public key, the key as its link
/// key and the node's type as its first number. False if the link is neither.
bool parsePublicLink(MutableActionData& action);

/// Stores the node with its key, scheme and size, and completes the local path, if the action has one.
void setDownloadSource(MutableActionData& action, const NodePtr& node);

} // namespace corvane
