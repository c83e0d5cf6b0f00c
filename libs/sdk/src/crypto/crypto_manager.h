#pragma once

#include "crypto/crypto_scheme.h"

#include <memory>
#include <string>

namespace corvane {

/// What a password is stretched into.
struct PasswordKeys {
    Bytes authentication; ///< Sent to the service in place of the password.
    Bytes passwordKey;    ///< Never sent: it wraps the master key, or a secret space's key.
};

/// The SDK's front end for the cryptography of keys, content, metadata and node attributes.
///
/// An operation with a callback owns its inputs, works on the crypto loop and calls back exactly once on the
/// module's callback loop; but if it refuses its arguments, it calls back before it returns. An operation
/// with a result is synchronous and safe on any thread. An empty key stands for a missing one.
class CryptoManager {
public:
    using FlagCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(std::string)>;
    using PasswordKeysCallback = std::function<void(PasswordKeys)>;

    /// The module outlives the manager, and its loops stop before the manager is destroyed.
    /// `updatePublicKey` is the deployment's; without one no update verifies.
    explicit CryptoManager(CryptoModule& crypto, std::string_view updatePublicKey = {});

    /// For work on the caller's thread, or for many nodes in one task of `CryptoModule::run`. Null, with a
    /// line in the log, for an id that is no `SchemeId`.
    const CryptoScheme* getScheme(std::uint32_t schemeId) const;
    CryptoModule& getModule() const { return crypto; }

    // Node keys

    OptionalBytes generateNodeKey(std::uint32_t schemeId) const;
    Bytes generateRandomKey() const;
    OptionalBytes deriveNodeKey(std::uint32_t schemeId, ByteView filesystemKey, ByteView nodeKey) const;
    void encryptNodeKey(std::uint32_t schemeId, Bytes key, Bytes encryptionKey, BytesCallback done);
    void decryptNodeKey(std::uint32_t schemeId, Bytes encryptedKey, Bytes decryptionKey, BytesCallback done);
    void encryptNodeKeyWithDefaultScheme(Bytes key, Bytes encryptionKey, BytesCallback done);
    void decryptNodeKeyWithDefaultScheme(Bytes encryptedKey, Bytes decryptionKey, BytesCallback done);
    static Bytes xorKeys(ByteView first, ByteView second);

    // What node keys protect

    /// `position` is the offset of `data` in its file, a multiple of 16. The result is the buffer passed in.
    void encryptData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                     BytesCallback done);
    void decryptData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                     BytesCallback done);
    void encryptMetadata(std::uint32_t schemeId, Bytes data, Bytes key, BytesCallback done);
    void decryptMetadata(std::uint32_t schemeId, Bytes blob, Bytes key, BytesCallback done);

    /// Reads the node before it returns.
    void encryptAttributes(std::uint32_t schemeId, const std::shared_ptr<const NodeData>& node, Bytes key,
                           BytesCallback done);

    /// Opens the blob with the node's own key, and fills the node on the callback loop.
    void decryptAttributes(std::uint32_t schemeId, Bytes blob, std::shared_ptr<MutableNodeData> node,
                           FlagCallback done);

    OptionalBytes hashFingerprint(std::uint32_t schemeId, ByteView fingerprint, ByteView key) const;

    // Passwords: slow by design. The case of the letters A to Z in the e-mail address or name does not
    // matter.

    void deriveUserKeys(std::string_view email, std::string_view password, PasswordKeysCallback done);
    void deriveSecretKeys(std::string_view name, std::string_view password, PasswordKeysCallback done);

    // Accounts and sessions

    void generateRsaKey(KeyPairCallback done);
    void encryptRsaKey(Bytes privateKey, Bytes encryptionKey, BytesCallback done);
    void decryptRsaKey(Bytes encryptedKey, Bytes encryptionKey, BytesCallback done);

    /// Gives the session as URL-safe Base64, or an empty text.
    void decryptSession(Bytes encryptedSession, Bytes privateKey, TextCallback done);

    /// A random (version 4) UUID in lower case.
    std::string generateUuid() const;

    // Updates

    void hashUpdateFile(Bytes data, BytesCallback done);
    void verifyUpdateSignature(Bytes data, Bytes signature, FlagCallback done);
    void signUpdateInfo(Bytes data, Bytes privateKey, BytesCallback done);
    void generateEcdsaKey(KeyPairCallback done);

private:
    void cipherData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                    BytesCallback done);
    void derivePasswordKeys(const char* purpose, std::string_view salt, std::string_view password,
                            PasswordKeysCallback done);

    CryptoModule& crypto;
    std::vector<std::unique_ptr<const CryptoScheme>> schemes; ///< Indexed by `SchemeId`.
    Bytes updatePublicKey;
};

} // namespace corvane
