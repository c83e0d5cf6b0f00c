#pragma once

#include "core/context.h"
#include "drive/node_store.h"

namespace corvane::service {

/// Adds GetNodes and GetNodeByFingerprint.
void installListing(Context& context);

template <class Table>
using TableVector = flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Table>>>;

struct FirstLoad {
    TableVector<FilesystemMessage> filesystems;
    TableVector<NodeMessage> nodes;
};

/// What a client starts from: the roots it sees with their children, and all devices, backups, inboxes and
/// contacts. It asks for the contents of folders, snapshots and shares when it needs them.
FirstLoad buildFirstLoad(Call& call, flatbuffers::FlatBufferBuilder& builder);

} // namespace corvane::service
