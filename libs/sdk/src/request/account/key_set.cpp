#include "request/account/key_set.h"

#include "crypto/base64.h"

namespace corvane {

Bytes KeySet::wrap(ByteView key, ByteView wrappingKey) const {
    return scheme.encryptKey(key, wrappingKey).value_or(Bytes{});
}

Bytes KeySet::unwrap(ByteView wrapped, ByteView wrappingKey) const {
    return scheme.decryptKey(wrapped, wrappingKey).value_or(Bytes{});
}

SealedUser KeySet::makeUser(const PasswordKeys& password, KeyPair pair, Session& keys) const {
    keys.masterKey = scheme.generateKey();
    keys.userPrivateKey = std::move(pair.privateKey);
    return {.authentication = password.authentication,
            .masterKey = wrap(keys.masterKey, password.passwordKey),
            .publicKey = std::move(pair.publicKey),
            .privateKey = scheme.encryptBlob(keys.userPrivateKey, keys.masterKey).value_or(Bytes{})};
}

SealedAccount KeySet::makeAccount(KeyPair pair, Session& keys) const {
    keys.accountKey = scheme.generateKey();
    keys.accountFingerprintKey = scheme.generateKey();
    keys.accountPrivateKey = std::move(pair.privateKey);
    return {.accountKey = wrap(keys.accountKey, keys.masterKey),
            .publicKey = std::move(pair.publicKey),
            .privateKey = scheme.encryptBlob(keys.accountPrivateKey, keys.accountKey).value_or(Bytes{}),
            .fingerprintKey = wrap(keys.accountFingerprintKey, keys.accountKey)};
}

bool KeySet::open(ByteView userPrivateKey, const SealedAccount& account, Session& keys) const {
    keys.userPrivateKey = scheme.decryptBlob(userPrivateKey, keys.masterKey).value_or(Bytes{});
    keys.accountKey = unwrap(account.accountKey, keys.masterKey);
    keys.accountFingerprintKey = unwrap(account.fingerprintKey, keys.accountKey);
    keys.accountPrivateKey = scheme.decryptBlob(account.privateKey, keys.accountKey).value_or(Bytes{});
    return !keys.userPrivateKey.empty() && !keys.accountFingerprintKey.empty() &&
           !keys.accountPrivateKey.empty();
}

std::string savedSession::make(std::string_view session, ByteView masterKey) {
    return std::string(session) + Base64::encodeUrl(masterKey);
}

std::string savedSession::sessionOf(std::string_view saved) {
    return std::string(saved.substr(0, saved.size() - keyTextSize));
}

Bytes savedSession::masterKeyOf(std::string_view saved) {
    return Base64::decodeUrl(saved.substr(saved.size() - keyTextSize));
}

} // namespace corvane
