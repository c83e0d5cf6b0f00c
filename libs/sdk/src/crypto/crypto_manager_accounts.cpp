// The operations that are the same under every scheme: passwords, key pairs, sessions and updates.

#include "crypto/argument_check.h"
#include "crypto/base64.h"
#include "crypto/crypto_manager.h"
#include "crypto/crypto_module.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using log::Level;

constexpr std::uint32_t passwordIterations = 150'000;
constexpr std::string_view userSaltSuffix = " ___QUANTLE___ ";
constexpr std::string_view secretSaltSuffix = " ___QUANTLE_HIDDEN___ ";

// Not std::tolower: the keys must not depend on the locale.
std::string saltOf(std::string_view identity, std::string_view suffix) {
    std::string salt(identity);
    for (char& character : salt) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return salt.append(suffix);
}

Bytes copyOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

bool isEncryptionKey(ByteView key) {
    return checkArgument(key.size() == CryptoScheme::keySize, Level::Error, "Invalid encryption key");
}

} // namespace

void CryptoManager::deriveUserKeys(std::string_view email, std::string_view password,
                                   PasswordKeysCallback done) {
    derivePasswordKeys("user", saltOf(email, userSaltSuffix), password, std::move(done));
}

void CryptoManager::deriveSecretKeys(std::string_view name, std::string_view password,
                                     PasswordKeysCallback done) {
    derivePasswordKeys("secret", saltOf(name, secretSaltSuffix), password, std::move(done));
}

void CryptoManager::derivePasswordKeys(const char* purpose, std::string_view salt, std::string_view password,
                                       PasswordKeysCallback done) {
    LOG_DEBUG("Deriving {} keys", purpose);
    auto split = [purpose, done = std::move(done)](const OptionalBytes& derived) {
        LOG_DEBUG("Derivation of {} keys completed", purpose);
        const ByteView halves(*derived);
        done({copyOf(halves.first(CryptoScheme::keySize)), copyOf(halves.last(CryptoScheme::keySize))});
    };
    crypto.pbkdf2Sha512(copyOf(asBytes(password)), copyOf(asBytes(salt)), passwordIterations,
                        std::move(split));
}

void CryptoManager::generateRsaKey(KeyPairCallback done) {
    LOG_DEBUG("Generating RSA 3072 key");
    crypto.generateKey3072([done = std::move(done)](KeyPair pair) {
        LOG_DEBUG("Generation of RSA 3072 key completed");
        done(std::move(pair));
    });
}

void CryptoManager::encryptRsaKey(Bytes privateKey, Bytes encryptionKey, BytesCallback done) {
    if (!checkArgument(!privateKey.empty(), Level::Error, "Invalid key") || !isEncryptionKey(encryptionKey))
        return done(std::nullopt);
    encryptMetadata(SchemeId::Default, std::move(privateKey), std::move(encryptionKey), std::move(done));
}

void CryptoManager::decryptRsaKey(Bytes encryptedKey, Bytes encryptionKey, BytesCallback done) {
    if (!checkArgument(encryptedKey.size() > aes::gcmIvSize, Level::Error, "Invalid key") ||
        !isEncryptionKey(encryptionKey))
        return done(std::nullopt);
    decryptMetadata(SchemeId::Default, std::move(encryptedKey), std::move(encryptionKey), std::move(done));
}

void CryptoManager::decryptSession(Bytes encryptedSession, Bytes privateKey, TextCallback done) {
    if (!checkArgument(!encryptedSession.empty(), Level::Error, "Invalid encrypted session") ||
        !checkArgument(!privateKey.empty(), Level::Error, "Invalid RSA private key"))
        return done({});
    auto encode = [done = std::move(done)](const OptionalBytes& session) {
        const bool opened =
            checkArgument(session && !session->empty(), Level::Error, "Unable to decrypt session");
        done(opened ? Base64::encodeUrl(*session) : std::string());
    };
    crypto.decrypt3072(std::move(encryptedSession), std::move(privateKey), std::move(encode));
}

std::string CryptoManager::generateUuid() const {
    constexpr std::size_t uuidSize = 16;
    constexpr std::size_t versionByte = 6;
    constexpr std::size_t variantByte = 8;
    constexpr std::array dashPositions{8, 13, 18, 23};

    std::array<std::uint8_t, uuidSize> bytes;
    crypto.generateRandomBytes(bytes);
    bytes[versionByte] = (bytes[versionByte] & 0x0F) | 0x40;
    bytes[variantByte] = (bytes[variantByte] & 0x3F) | 0x80;

    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    for (const int position : dashPositions)
        text.insert(text.begin() + position, '-');
    return text;
}

void CryptoManager::hashUpdateFile(Bytes data, BytesCallback done) {
    crypto.sha512(std::move(data), std::move(done));
}

void CryptoManager::verifyUpdateSignature(Bytes data, Bytes signature, FlagCallback done) {
    crypto.verify384(std::move(data), updatePublicKey, std::move(signature), std::move(done));
}

void CryptoManager::signUpdateInfo(Bytes data, Bytes privateKey, BytesCallback done) {
    crypto.sign384(std::move(data), std::move(privateKey), std::move(done));
}

void CryptoManager::generateEcdsaKey(KeyPairCallback done) {
    crypto.generateKey384(std::move(done));
}

} // namespace corvane
