#pragma once

#include "api/session.h"
#include "crypto/crypto_manager.h"

/// The keys of users and accounts, and how each is sealed under the one above it:
///
///     password key -> master key -> user's private key -> session
///                                -> account key -> account's private key, fingerprint key
namespace corvane {

/// A user's keys, as the service keeps them.
struct SealedUser {
    Bytes authentication;
    Bytes masterKey;
    Bytes publicKey;
    Bytes privateKey;
};

/// An account's keys, as the service keeps them for one of its users.
struct SealedAccount {
    Bytes accountKey;
    Bytes publicKey;
    Bytes privateKey;
    Bytes fingerprintKey;
};

/// Its steps are a few AES blocks each, and so run on the caller's thread. An empty key is a missing one, and
/// so is whatever should have come of it.
class KeySet {
public:
    explicit KeySet(const CryptoManager& crypto) : scheme(*crypto.getScheme(SchemeId::Default)) {}

    Bytes wrap(ByteView key, ByteView wrappingKey) const;
    Bytes unwrap(ByteView wrapped, ByteView wrappingKey) const;

    /// Gives `keys` a new master key and the private half of `pair`.
    SealedUser makeUser(const PasswordKeys& password, KeyPair pair, Session& keys) const;

    /// Gives `keys`, which has a master key, the keys of a new account.
    SealedAccount makeAccount(KeyPair pair, Session& keys) const;

    /// Gives `keys`, which has a master key, all that lies under it. False unless every key opens.
    bool open(ByteView userPrivateKey, const SealedAccount& account, Session& keys) const;

private:
    const CryptoScheme& scheme;
};

/// A saved session is the session's text and then the master key's, which is also the recovery key.
namespace savedSession {

inline constexpr std::size_t keyTextSize = 43;

std::string make(std::string_view session, ByteView masterKey);

/// Both take a text that is longer than `keyTextSize`.
std::string sessionOf(std::string_view saved);
Bytes masterKeyOf(std::string_view saved);

} // namespace savedSession
} // namespace corvane
