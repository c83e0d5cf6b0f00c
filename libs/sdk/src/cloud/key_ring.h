#pragma once

#include "cloud/cloud_types.h"

#include <map>

namespace corvane {

/// All that a session decrypts and encrypts nodes with, but for the nodes' own keys. A key that it lacks is
/// empty.
struct KeyRing {
    Bytes accountKey; ///< In a link session, the key that came with the link.
    Bytes fingerprintKey;
    Bytes linkRootKey;
    Bytes accountPrivateKey;
    std::map<FilesystemId, std::shared_ptr<const FilesystemData>> filesystems;

    bool isLinkSession() const { return fingerprintKey.empty(); }

    std::shared_ptr<const FilesystemData> findFilesystem(FilesystemId id) const;
    NodeType getFilesystemType(FilesystemId id) const;
    ByteView getFilesystemNodeKey(FilesystemId id) const;
    ByteView getFilesystemKey(FilesystemId id) const;

    /// Whether it is a secret space or a shared drive, whose nodes the account key must not open.
    bool hasOwnMasterKey(FilesystemId id) const;
    /// Every node of the filesystem carries its key wrapped under this one, beside its child key.
    ByteView getMasterKey(FilesystemId id) const;
};

/// The filesystem in which `node` lies under `parent`, which may be null; 0 if it cannot lie there.
FilesystemId filesystemOf(const NodeData& node, const NodeData* parent);

} // namespace corvane
