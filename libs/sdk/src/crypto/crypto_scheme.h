#pragma once

#include "crypto/crypto_types.h"

namespace corvane {

class CryptoModule;
class MutableNodeData;
class NodeData;

/// How one family of nodes is protected: the layouts of keys, content and blobs that the service stores.
///
/// Every operation is synchronous and safe on any thread, so bulk work calls a scheme from its own workers.
/// Unusable input is logged and gives no result; the `can…` operations make those checks alone.
class CryptoScheme {
public:
    static constexpr std::size_t keySize = aes::key256Size;
    static constexpr std::size_t wrappedKeySize = keySize + aes::semiblockSize;
    static constexpr std::size_t fingerprintHashSize = 20;

    virtual ~CryptoScheme() = default;

    virtual Bytes generateKey() const = 0;

    /// `filesystemKey` is empty for a node whose filesystem has none.
    virtual Bytes deriveKey(ByteView filesystemKey, ByteView nodeKey) const = 0;

    virtual bool canEncryptKey(ByteView key, ByteView encryptionKey) const = 0;
    virtual bool canDecryptKey(ByteView encryptedKey, ByteView decryptionKey) const = 0;
    virtual OptionalBytes encryptKey(ByteView key, ByteView encryptionKey) const = 0;
    virtual OptionalBytes decryptKey(ByteView encryptedKey, ByteView decryptionKey) const = 0;

    /// File content, in place. `position` is the offset of `data` in its file, a multiple of 16, so chunks
    /// can be handled in any order.
    virtual bool canCipherData(ByteView key) const = 0;
    [[nodiscard]] virtual bool encryptData(std::span<std::uint8_t> data, std::uint64_t position,
                                           ByteView key) const = 0;
    [[nodiscard]] bool decryptData(std::span<std::uint8_t> data, std::uint64_t position, ByteView key) const {
        return encryptData(data, position, key);
    }

    /// A blob is a random IV, the AES-GCM ciphertext and its tag: the form of metadata and attributes.
    virtual bool canEncryptBlob(ByteView data, ByteView key) const = 0;
    virtual bool canDecryptBlob(ByteView blob, ByteView key) const = 0;
    virtual OptionalBytes encryptBlob(ByteView data, ByteView key) const = 0;
    virtual OptionalBytes decryptBlob(ByteView blob, ByteView key) const = 0;

    /// No other thread may change the node meanwhile.
    OptionalBytes encryptAttributes(const NodeData& node, ByteView key) const;

    /// Opens the blob with the node's own key and fills the node, which a failure leaves as it was.
    bool decryptAttributes(ByteView blob, MutableNodeData& node) const;

    /// What the service sees of a file's content hash.
    virtual OptionalBytes hashFingerprint(ByteView fingerprint, ByteView key) const = 0;
};

/// AES-256; node keys are wrapped under their parent's.
class DefaultCryptoScheme : public CryptoScheme {
public:
    explicit DefaultCryptoScheme(const CryptoModule& crypto) : crypto(crypto) {}

    Bytes generateKey() const override;
    Bytes deriveKey(ByteView filesystemKey, ByteView nodeKey) const override;
    bool canEncryptKey(ByteView key, ByteView encryptionKey) const override;
    bool canDecryptKey(ByteView encryptedKey, ByteView decryptionKey) const override;
    OptionalBytes encryptKey(ByteView key, ByteView encryptionKey) const override;
    OptionalBytes decryptKey(ByteView encryptedKey, ByteView decryptionKey) const override;
    bool canCipherData(ByteView key) const override;
    bool encryptData(std::span<std::uint8_t> data, std::uint64_t position, ByteView key) const override;
    bool canEncryptBlob(ByteView data, ByteView key) const override;
    bool canDecryptBlob(ByteView blob, ByteView key) const override;
    OptionalBytes encryptBlob(ByteView data, ByteView key) const override;
    OptionalBytes decryptBlob(ByteView blob, ByteView key) const override;
    OptionalBytes hashFingerprint(ByteView fingerprint, ByteView key) const override;

protected:
    /// The part of a node key that encrypts content and blobs; empty if the key does not fit.
    virtual ByteView cipherKeyOf(ByteView key) const;

    const CryptoModule& crypto;
};

/// Node keys are encrypted to an RSA public key, so that others can add what only the owner can read.
class DefaultAsymmetricCryptoScheme final : public DefaultCryptoScheme {
public:
    using DefaultCryptoScheme::DefaultCryptoScheme;

    Bytes deriveKey(ByteView filesystemKey, ByteView nodeKey) const override;
    bool canEncryptKey(ByteView key, ByteView publicKey) const override;
    bool canDecryptKey(ByteView encryptedKey, ByteView privateKey) const override;
    OptionalBytes encryptKey(ByteView key, ByteView publicKey) const override;
    OptionalBytes decryptKey(ByteView encryptedKey, ByteView privateKey) const override;
};

/// Content and blobs under AES-128, with the first half of the node key.
class FastCryptoScheme final : public DefaultCryptoScheme {
public:
    using DefaultCryptoScheme::DefaultCryptoScheme;

private:
    ByteView cipherKeyOf(ByteView key) const override;
};

} // namespace corvane
