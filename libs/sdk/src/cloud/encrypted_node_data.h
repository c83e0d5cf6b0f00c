#pragma once

#include "cloud/cloud_types.h"
#include "data/mutable_node_data.h"

namespace corvane {

/// A node as it is sent to the service or received from it. The added fields are empty when absent, and the
/// cache stores none of them.
class EncryptedNodeData : public MutableNodeData {
public:
    /// The keyed hash of a file's content hash.
    const Bytes& getFingerprint() const { return fingerprint; }
    /// In the roots of a new account, their wrapped filesystem key instead.
    const Bytes& getEncryptedAttributes() const { return encryptedAttributes; }
    /// The node key, wrapped for the parent.
    const Bytes& getEncryptedChildKey() const { return encryptedChildKey; }
    /// The node key, wrapped for the account, or for the secret space or shared drive that holds the node.
    const Bytes& getEncryptedNodeKey() const { return encryptedNodeKey; }
    /// What the storage answered to the upload of a new file.
    const Bytes& getToken() const { return token; }

    void setFingerprint(ByteView value) { fingerprint.assign(value.begin(), value.end()); }
    void setEncryptedAttributes(ByteView value) { encryptedAttributes.assign(value.begin(), value.end()); }
    void setEncryptedChildKey(ByteView value) { encryptedChildKey.assign(value.begin(), value.end()); }
    void setEncryptedNodeKey(ByteView value) { encryptedNodeKey.assign(value.begin(), value.end()); }
    void setToken(ByteView value) { token.assign(value.begin(), value.end()); }

private:
    Bytes fingerprint;
    Bytes encryptedAttributes;
    Bytes encryptedChildKey;
    Bytes encryptedNodeKey;
    Bytes token;
};

} // namespace corvane
