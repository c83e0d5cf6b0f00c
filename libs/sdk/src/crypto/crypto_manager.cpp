#include "crypto/crypto_manager.h"

#include "crypto/argument_check.h"
#include "crypto/base64.h"
#include "crypto/crypto_module.h"
#include "crypto/node_attributes.h"
#include "data/mutable_node_data.h"

namespace corvane {
namespace {

using log::Level;

bool hasKey(ByteView key) {
    return checkArgument(!key.empty(), Level::Warning, "Invalid key");
}

bool hasKeys(ByteView key, ByteView cipherKey) {
    return hasKey(key) && checkArgument(!cipherKey.empty(), Level::Warning, "Invalid cipherkey");
}

bool hasNode(const NodeData* node) {
    return checkArgument(node != nullptr, Level::Warning, "Invalid node");
}

} // namespace

CryptoManager::CryptoManager(CryptoModule& crypto, std::string_view updatePublicKey)
    : crypto(crypto), updatePublicKey(Base64::decodeUrl(updatePublicKey)) {
    schemes.push_back(std::make_unique<DefaultCryptoScheme>(crypto));
    schemes.push_back(std::make_unique<DefaultAsymmetricCryptoScheme>(crypto));
    schemes.push_back(std::make_unique<FastCryptoScheme>(crypto));
}

const CryptoScheme* CryptoManager::getScheme(std::uint32_t schemeId) const {
    if (schemeId < schemes.size())
        return schemes[schemeId].get();
    LOG_ERROR("Invalid scheme: {}", schemeId);
    return nullptr;
}

OptionalBytes CryptoManager::generateNodeKey(std::uint32_t schemeId) const {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme)
        return std::nullopt;
    return scheme->generateKey();
}

Bytes CryptoManager::generateRandomKey() const {
    return schemes[SchemeId::Default]->generateKey();
}

OptionalBytes CryptoManager::deriveNodeKey(std::uint32_t schemeId, ByteView filesystemKey,
                                           ByteView nodeKey) const {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKey(nodeKey))
        return std::nullopt;
    LOG_DEBUG("Deriving key {} filesystem key", filesystemKey.empty() ? "without" : "with");
    return scheme->deriveKey(filesystemKey, nodeKey);
}

void CryptoManager::encryptNodeKey(std::uint32_t schemeId, Bytes key, Bytes encryptionKey,
                                   BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKeys(key, encryptionKey) || !scheme->canEncryptKey(key, encryptionKey))
        return done(std::nullopt);
    LOG_DEBUG("Encrypting key with scheme {}", schemeId);
    crypto.run(std::bind_front(&CryptoScheme::encryptKey, scheme, std::move(key), std::move(encryptionKey)),
               std::move(done));
}

void CryptoManager::decryptNodeKey(std::uint32_t schemeId, Bytes encryptedKey, Bytes decryptionKey,
                                   BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKeys(encryptedKey, decryptionKey) ||
        !scheme->canDecryptKey(encryptedKey, decryptionKey))
        return done(std::nullopt);
    LOG_DEBUG("Decrypting key with scheme {}", schemeId);
    crypto.run(
        std::bind_front(&CryptoScheme::decryptKey, scheme, std::move(encryptedKey), std::move(decryptionKey)),
        std::move(done));
}

void CryptoManager::encryptNodeKeyWithDefaultScheme(Bytes key, Bytes encryptionKey, BytesCallback done) {
    encryptNodeKey(SchemeId::Default, std::move(key), std::move(encryptionKey), std::move(done));
}

void CryptoManager::decryptNodeKeyWithDefaultScheme(Bytes encryptedKey, Bytes decryptionKey,
                                                    BytesCallback done) {
    decryptNodeKey(SchemeId::Default, std::move(encryptedKey), std::move(decryptionKey), std::move(done));
}

Bytes CryptoManager::xorKeys(ByteView first, ByteView second) {
    return CryptoModule::xorBytes(first, second);
}

void CryptoManager::encryptData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                                BytesCallback done) {
    LOG_DEBUG("Encrypting data");
    cipherData(schemeId, std::move(data), position, std::move(key), std::move(done));
}

void CryptoManager::decryptData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                                BytesCallback done) {
    LOG_DEBUG("Decrypting data");
    cipherData(schemeId, std::move(data), position, std::move(key), std::move(done));
}

// In CTR mode, decrypting is encrypting again.
void CryptoManager::cipherData(std::uint32_t schemeId, Bytes data, std::uint64_t position, Bytes key,
                               BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !scheme->canCipherData(key))
        return done(std::nullopt);
    auto cipher = [scheme, data = std::move(data), position, key = std::move(key)]() mutable {
        return scheme->encryptData(data, position, key) ? OptionalBytes(std::move(data)) : std::nullopt;
    };
    crypto.run(std::move(cipher), std::move(done));
}

void CryptoManager::encryptMetadata(std::uint32_t schemeId, Bytes data, Bytes key, BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKey(key) || !scheme->canEncryptBlob(data, key))
        return done(std::nullopt);
    LOG_DEBUG("Encrypting metadata ({} bytes)", data.size());
    crypto.run(std::bind_front(&CryptoScheme::encryptBlob, scheme, std::move(data), std::move(key)),
               std::move(done));
}

void CryptoManager::decryptMetadata(std::uint32_t schemeId, Bytes blob, Bytes key, BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKey(key) || !scheme->canDecryptBlob(blob, key))
        return done(std::nullopt);
    LOG_DEBUG("Decrypting metadata");
    crypto.run(std::bind_front(&CryptoScheme::decryptBlob, scheme, std::move(blob), std::move(key)),
               std::move(done));
}

void CryptoManager::encryptAttributes(std::uint32_t schemeId, const std::shared_ptr<const NodeData>& node,
                                      Bytes key, BytesCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasKey(key) || !hasNode(node.get()))
        return done(std::nullopt);
    Bytes attributes = writeNodeAttributes(*node);
    if (!checkArgument(scheme->canEncryptBlob(attributes, key), Level::Error,
                       "Unable to encrypt node attributes"))
        return done(std::nullopt);
    LOG_DEBUG("Encrypting node attributes of size {}", attributes.size());
    crypto.run(std::bind_front(&CryptoScheme::encryptBlob, scheme, std::move(attributes), std::move(key)),
               std::move(done));
}

void CryptoManager::decryptAttributes(std::uint32_t schemeId, Bytes blob,
                                      std::shared_ptr<MutableNodeData> node, FlagCallback done) {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !hasNode(node.get()))
        return done(false);
    Bytes key = node->getKey().value_or(Bytes());
    if (!hasKey(key) ||
        !checkArgument(scheme->canDecryptBlob(blob, key), Level::Error, "Unable to decrypt node attributes"))
        return done(false);
    LOG_DEBUG("Decrypting node attributes");
    auto fillNode = [node = std::move(node), done = std::move(done)](const OptionalBytes& attributes) {
        done(readNodeAttributes(attributes, *node));
    };
    crypto.run(std::bind_front(&CryptoScheme::decryptBlob, scheme, std::move(blob), std::move(key)),
               std::move(fillNode));
}

OptionalBytes CryptoManager::hashFingerprint(std::uint32_t schemeId, ByteView fingerprint,
                                             ByteView key) const {
    const CryptoScheme* scheme = getScheme(schemeId);
    if (!scheme || !checkArgument(!fingerprint.empty(), Level::Debug, "No fingerprint") ||
        !checkArgument(!key.empty(), Level::Debug, "No fingerprint key"))
        return std::nullopt;
    LOG_DEBUG("Hashing fingerprint");
    return scheme->hashFingerprint(fingerprint, key);
}

} // namespace corvane
