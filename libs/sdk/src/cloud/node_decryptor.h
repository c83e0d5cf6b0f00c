#pragma once

#include "cloud/key_ring.h"

namespace corvane {

class CryptoManager;
class CryptoScheme;

/// Opens received nodes in place, as far as the keys allow, and logs what fails. Synchronous, and safe on any
/// thread: it is made on the main loop and used on the crypto loop.
class NodeDecryptor {
public:
    NodeDecryptor(const CryptoManager& crypto, std::shared_ptr<const KeyRing> keys)
        : crypto(crypto), keys(std::move(keys)) {}

    /// False only for a shared drive whose filesystem is unknown, which is of no use.
    bool decrypt(EncryptedNodeData& node, const NodeData* parent) const;
    /// With the key that wraps the child key, and no other.
    void decryptPublic(EncryptedNodeData& node, ByteView key) const;
    bool decryptAttributes(uint8_t schemeId, ByteView attributes, MutableNodeData& node) const;

private:
    OptionalBytes findKey(const CryptoScheme& scheme, const EncryptedNodeData& node,
                          const NodeData* parent) const;
    ByteView getParentKey(const NodeData& node, const NodeData* parent) const;
    OptionalBytes rescueKey(const CryptoScheme& scheme, const EncryptedNodeData& node) const;
    bool deriveFields(EncryptedNodeData& node, const NodeData* parent) const;
    void checkFingerprint(const EncryptedNodeData& file, const FilesystemData* filesystem) const;

    const CryptoManager& crypto;
    std::shared_ptr<const KeyRing> keys;
};

/// Whether the node is a secure-mail record in its inbox or outbox.
bool isRecordInBox(const NodeData& node, const NodeData* parent);

} // namespace corvane
