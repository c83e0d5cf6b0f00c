#include "crypto/crypto_scheme.h"

#include "crypto/argument_check.h"
#include "crypto/crypto_module.h"

#include <cryptopp/blake2.h>
#include <cryptopp/misc.h>

#include <algorithm>

namespace corvane {
namespace {

using log::Level;

/// A file is one CTR stream whose counter starts at 0.
aes::Block counterAt(std::uint64_t position) {
    aes::Block counter{};
    const std::uint64_t blockIndex = position / aes::blockSize;
    CryptoPP::PutWord(false, CryptoPP::BIG_ENDIAN_ORDER, &counter[counter.size() - sizeof blockIndex],
                      blockIndex);
    return counter;
}

} // namespace

Bytes DefaultCryptoScheme::generateKey() const {
    Bytes key(keySize);
    crypto.generateRandomBytes(key);
    return key;
}

Bytes DefaultCryptoScheme::deriveKey(ByteView filesystemKey, ByteView nodeKey) const {
    if (filesystemKey.empty())
        return {nodeKey.begin(), nodeKey.end()};
    return CryptoModule::xorBytes(filesystemKey, nodeKey);
}

bool DefaultCryptoScheme::canEncryptKey(ByteView key, ByteView encryptionKey) const {
    return checkArgument(key.size() == keySize, Level::Error, "Invalid key") &&
           checkArgument(encryptionKey.size() == keySize, Level::Error, "Invalid encryption key");
}

bool DefaultCryptoScheme::canDecryptKey(ByteView encryptedKey, ByteView decryptionKey) const {
    return checkArgument(encryptedKey.size() == wrappedKeySize, Level::Error, "Invalid encrypted key") &&
           checkArgument(decryptionKey.size() == keySize, Level::Error, "Invalid encryption key");
}

OptionalBytes DefaultCryptoScheme::encryptKey(ByteView key, ByteView encryptionKey) const {
    if (!canEncryptKey(key, encryptionKey))
        return std::nullopt;
    return crypto.getPrimitives().aes->wrapKey(key, encryptionKey);
}

OptionalBytes DefaultCryptoScheme::decryptKey(ByteView encryptedKey, ByteView decryptionKey) const {
    if (!canDecryptKey(encryptedKey, decryptionKey))
        return std::nullopt;
    return crypto.getPrimitives().aes->unwrapKey(encryptedKey, decryptionKey);
}

ByteView DefaultCryptoScheme::cipherKeyOf(ByteView key) const {
    return key.size() == aes::key256Size ? key : ByteView();
}

bool DefaultCryptoScheme::canCipherData(ByteView key) const {
    return checkArgument(!cipherKeyOf(key).empty(), Level::Warning, "Invalid key");
}

bool DefaultCryptoScheme::encryptData(std::span<std::uint8_t> data, std::uint64_t position,
                                      ByteView key) const {
    if (!canCipherData(key))
        return false;
    crypto.getPrimitives().aes->applyCtr(data, counterAt(position), cipherKeyOf(key));
    return true;
}

// New blobs need a whole node key, even where only half of it is used.
bool DefaultCryptoScheme::canEncryptBlob(ByteView data, ByteView key) const {
    return checkArgument(!data.empty(), Level::Error, "Invalid data") &&
           checkArgument(key.size() >= keySize && !cipherKeyOf(key).empty(), Level::Error,
                         "Invalid encryption key");
}

bool DefaultCryptoScheme::canDecryptBlob(ByteView blob, ByteView key) const {
    return checkArgument(blob.size() > aes::gcmIvSize, Level::Error, "Invalid data") &&
           checkArgument(!cipherKeyOf(key).empty(), Level::Error, "Invalid encryption key");
}

OptionalBytes DefaultCryptoScheme::encryptBlob(ByteView data, ByteView key) const {
    if (!canEncryptBlob(data, key))
        return std::nullopt;
    aes::GcmIv iv;
    crypto.generateRandomBytes(iv);
    const Bytes ciphertext = crypto.getPrimitives().aes->encryptGcm(data, iv, cipherKeyOf(key));

    Bytes blob(iv.size() + ciphertext.size());
    std::ranges::copy(ciphertext, std::ranges::copy(iv, blob.begin()).out);
    LOG_TRACE("Encryption finished ({} bytes)", blob.size());
    return blob;
}

OptionalBytes DefaultCryptoScheme::decryptBlob(ByteView blob, ByteView key) const {
    if (!canDecryptBlob(blob, key))
        return std::nullopt;
    aes::GcmIv iv;
    std::ranges::copy(blob.first(iv.size()), iv.begin());
    return crypto.getPrimitives().aes->decryptGcm(blob.subspan(iv.size()), iv, cipherKeyOf(key));
}

OptionalBytes DefaultCryptoScheme::hashFingerprint(ByteView fingerprint, ByteView key) const {
    if (!checkArgument(key.size() == keySize, Level::Warning, "Invalid key"))
        return std::nullopt;
    constexpr bool treeMode = false;
    CryptoPP::BLAKE2b hash(key.data(), key.size(), nullptr, 0, nullptr, 0, treeMode, fingerprintHashSize);
    Bytes digest(fingerprintHashSize);
    hash.CalculateDigest(digest.data(), fingerprint.data(), fingerprint.size());
    return digest;
}

Bytes DefaultAsymmetricCryptoScheme::deriveKey(ByteView, ByteView nodeKey) const {
    return {nodeKey.begin(), nodeKey.end()};
}

bool DefaultAsymmetricCryptoScheme::canEncryptKey(ByteView key, ByteView) const {
    return checkArgument(key.size() == keySize, Level::Error, "Invalid key");
}

// Only parsing the RSA key can tell.
bool DefaultAsymmetricCryptoScheme::canDecryptKey(ByteView, ByteView) const {
    return true;
}

OptionalBytes DefaultAsymmetricCryptoScheme::encryptKey(ByteView key, ByteView publicKey) const {
    if (!canEncryptKey(key, publicKey))
        return std::nullopt;
    return crypto.getPrimitives().rsa->encrypt(key, publicKey);
}

OptionalBytes DefaultAsymmetricCryptoScheme::decryptKey(ByteView encryptedKey, ByteView privateKey) const {
    auto key = crypto.getPrimitives().rsa->decrypt(encryptedKey, privateKey);
    if (key && key->empty())
        return std::nullopt;
    return key;
}

ByteView FastCryptoScheme::cipherKeyOf(ByteView key) const {
    return key.size() >= aes::key128Size ? key.first(aes::key128Size) : ByteView();
}

} // namespace corvane
