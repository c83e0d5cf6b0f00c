#pragma once

#include "core/context.h"
#include "drive/rights.h"

namespace corvane::service {

/// Adds AddNodes, RenameNode, MoveNode, DeleteNode, RewriteKeys and NewSharedDrive.
void installChanges(Context& context);

/// Removes a node with all that lies below it, frees its storage and tells those who saw it.
void deleteTree(Call& call, const Place& place, std::uint64_t clientId);

/// Enters the running command in the log of the caller's account, unless it concerns a secret space.
void logNodeCommand(Call& call, const Place& place);

inline std::unique_ptr<NodeMessageT> messageOf(Node node) {
    return std::make_unique<NodeMessageT>(std::move(node));
}

} // namespace corvane::service
