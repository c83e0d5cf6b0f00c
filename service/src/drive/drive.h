#pragma once

#include "core/context.h"

namespace corvane {
struct NodeMessage;
}

/// What the rest of the service knows of the node tree, its storage and its events.
namespace corvane::service {

/// Creates the tables and adds the commands and endpoints of the drive. The accounts are installed first.
void installDrive(Context& context);

/// Gives a new account, whose row exists, the roots of its sign-up message. Refuses a malformed set.
void createRoots(Call& call, Handle account,
                 const flatbuffers::Vector<flatbuffers::Offset<NodeMessage>>& roots);

/// Removes all that an account stores, just before its row goes.
void removeDrive(Call& call, Handle account);

/// Adds a finished response, without its length, to an account's event log and advances its status.
void publishEvent(Call& call, Handle account, ByteView record);

} // namespace corvane::service
