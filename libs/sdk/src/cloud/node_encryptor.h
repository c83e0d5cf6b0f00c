#pragma once

#include "cloud/key_ring.h"

namespace corvane {

class CryptoManager;

/// Makes the sending form of nodes; a failure is logged and gives null. Synchronous, and safe on any thread:
/// it is made on the main loop and used on the crypto loop.
class NodeEncryptor {
public:
    struct Options {
        bool renewKey = false;    ///< A file keeps its key all the same: its content is encrypted with it.
        bool parentGiven = false; ///< Only under such a parent does a shared drive go without fingerprints.
    };

    struct ChildKey {
        FilesystemId filesystem = 0;
        OptionalBytes wrapped;
    };

    NodeEncryptor(const CryptoManager& crypto, std::shared_ptr<const KeyRing> keys)
        : crypto(crypto), keys(std::move(keys)) {}

    EncryptedNodePtr encrypt(const NodeData& node, const NodeData* parent, Options options) const;
    /// `knownParents` has the parents that are not earlier in the list.
    EncryptedNodeListPtr encryptList(const NodeList& nodes, const NodesByHandle& knownParents) const;
    EncryptedNodePtr encryptPublic(const NodeData& node, ByteView parentKey, ByteView filesystemKey) const;
    ChildKey encryptChildKey(const NodeData& node, const NodeData* parent) const;

    EncryptedNodePtr createRoot(ByteView key, NodeType type, uint8_t schemeId) const;
    EncryptedNodeListPtr createAccountRoots(ByteView key, uint8_t schemeId) const;

private:
    EncryptedNodePtr encryptForAccount(const NodeData& node, const NodeData* parent, Options options) const;
    EncryptedNodePtr encryptForLink(const NodeData& node, const NodeData* parent) const;
    EncryptedNodePtr encryptAttributes(const NodeData& node, bool renewKey) const;
    bool addFingerprint(EncryptedNodeData& encrypted, const NodeData& node, bool inSharedDrive) const;
    OptionalBytes wrapKey(const NodeData& node, ByteView parentKey, ByteView filesystemKey = {}) const;

    const CryptoManager& crypto;
    std::shared_ptr<const KeyRing> keys;
};

} // namespace corvane
