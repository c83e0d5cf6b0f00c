#include "crypto/crypto_module.h"

#include "corvane/log.h"

#include <algorithm>

namespace corvane {

CryptoModule::CryptoModule(CryptoPrimitives primitives, Loop* workerLoop, Loop* callbackLoop)
    : Module(workerLoop), callbackLoop(callbackLoop), primitives(std::move(primitives)) {}

CryptoModule::~CryptoModule() {
    LOG_DEBUG("Deleting CryptoModule");
}

void CryptoModule::generateRandomBytes(std::span<std::uint8_t> buffer) const {
    primitives.random->generate(buffer);
}

Bytes CryptoModule::xorBytes(ByteView first, ByteView second) {
    Bytes result(std::min(first.size(), second.size()));
    std::ranges::transform(first, second, result.begin(), std::bit_xor<std::uint8_t>{});
    return result;
}

void CryptoModule::runCtr(Bytes data, const aes::Block& counter, Bytes key, BytesCallback done) {
    auto cipher = [this, data = std::move(data), counter, key = std::move(key)]() mutable {
        primitives.aes->applyCtr(data, counter, key);
        return std::move(data);
    };
    run(std::move(cipher), std::move(done));
}

void CryptoModule::encryptCbc128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::encryptCbc, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::decryptCbc128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::decryptCbc, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::encryptCtr128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                 BytesCallback done) {
    runCtr(std::move(data), iv, Bytes(key.begin(), key.end()), std::move(done));
}

void CryptoModule::decryptCtr128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                 BytesCallback done) {
    runCtr(std::move(data), iv, Bytes(key.begin(), key.end()), std::move(done));
}

void CryptoModule::encryptGcm128(Bytes data, const aes::GcmIv& iv, const aes::Key128& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::encryptGcm, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::decryptGcm128(Bytes data, const aes::GcmIv& iv, const aes::Key128& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::decryptGcm, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::wrapKey128(const aes::Key128& key, const aes::Key128& kek, BytesCallback done) {
    run(std::bind_front(&AesCrypto::wrapKey, primitives.aes.get(), key, kek), std::move(done));
}

void CryptoModule::unwrapKey128(Bytes wrappedKey, const aes::Key128& kek, BytesCallback done) {
    run(std::bind_front(&AesCrypto::unwrapKey, primitives.aes.get(), std::move(wrappedKey), kek),
        std::move(done));
}

void CryptoModule::encryptCbcNoPadding128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                          BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::encryptCbcNoPadding, primitives.aesExtra.get(), std::move(data), iv,
                        key),
        std::move(done));
}

void CryptoModule::decryptCbcNoPadding128(Bytes data, const aes::Block& iv, const aes::Key128& key,
                                          BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::decryptCbcNoPadding, primitives.aesExtra.get(), std::move(data), iv,
                        key),
        std::move(done));
}

void CryptoModule::encryptEcb128(Bytes data, const aes::Key128& key, BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::encryptEcb, primitives.aesExtra.get(), std::move(data), key),
        std::move(done));
}

void CryptoModule::decryptEcb128(Bytes data, const aes::Key128& key, BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::decryptEcb, primitives.aesExtra.get(), std::move(data), key),
        std::move(done));
}

void CryptoModule::encryptCbc256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::encryptCbc, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::decryptCbc256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::decryptCbc, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::encryptCtr256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                 BytesCallback done) {
    runCtr(std::move(data), iv, Bytes(key.begin(), key.end()), std::move(done));
}

void CryptoModule::decryptCtr256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                 BytesCallback done) {
    runCtr(std::move(data), iv, Bytes(key.begin(), key.end()), std::move(done));
}

void CryptoModule::encryptGcm256(Bytes data, const aes::GcmIv& iv, const aes::Key256& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::encryptGcm, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::decryptGcm256(Bytes data, const aes::GcmIv& iv, const aes::Key256& key,
                                 BytesCallback done) {
    run(std::bind_front(&AesCrypto::decryptGcm, primitives.aes.get(), std::move(data), iv, key),
        std::move(done));
}

void CryptoModule::wrapKey256(const aes::Key256& key, const aes::Key256& kek, BytesCallback done) {
    run(std::bind_front(&AesCrypto::wrapKey, primitives.aes.get(), key, kek), std::move(done));
}

void CryptoModule::unwrapKey256(Bytes wrappedKey, const aes::Key256& kek, BytesCallback done) {
    run(std::bind_front(&AesCrypto::unwrapKey, primitives.aes.get(), std::move(wrappedKey), kek),
        std::move(done));
}

void CryptoModule::encryptCbcNoPadding256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                          BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::encryptCbcNoPadding, primitives.aesExtra.get(), std::move(data), iv,
                        key),
        std::move(done));
}

void CryptoModule::decryptCbcNoPadding256(Bytes data, const aes::Block& iv, const aes::Key256& key,
                                          BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::decryptCbcNoPadding, primitives.aesExtra.get(), std::move(data), iv,
                        key),
        std::move(done));
}

void CryptoModule::encryptEcb256(Bytes data, const aes::Key256& key, BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::encryptEcb, primitives.aesExtra.get(), std::move(data), key),
        std::move(done));
}

void CryptoModule::decryptEcb256(Bytes data, const aes::Key256& key, BytesCallback done) {
    run(std::bind_front(&AesCryptoExtra::decryptEcb, primitives.aesExtra.get(), std::move(data), key),
        std::move(done));
}

void CryptoModule::generateKey2048(KeyPairCallback done) {
    run(std::bind_front(&RsaCrypto::generateKey, primitives.rsa.get(), 2048U), std::move(done));
}

void CryptoModule::encrypt2048(Bytes data, Bytes publicKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::encrypt, primitives.rsa.get(), std::move(data), std::move(publicKey)),
        std::move(done));
}

void CryptoModule::decrypt2048(Bytes data, Bytes privateKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::decrypt, primitives.rsa.get(), std::move(data), std::move(privateKey)),
        std::move(done));
}

void CryptoModule::generateKey3072(KeyPairCallback done) {
    run(std::bind_front(&RsaCrypto::generateKey, primitives.rsa.get(), 3072U), std::move(done));
}

void CryptoModule::encrypt3072(Bytes data, Bytes publicKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::encrypt, primitives.rsa.get(), std::move(data), std::move(publicKey)),
        std::move(done));
}

void CryptoModule::decrypt3072(Bytes data, Bytes privateKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::decrypt, primitives.rsa.get(), std::move(data), std::move(privateKey)),
        std::move(done));
}

void CryptoModule::generateKey4096(KeyPairCallback done) {
    run(std::bind_front(&RsaCrypto::generateKey, primitives.rsa.get(), 4096U), std::move(done));
}

void CryptoModule::encrypt4096(Bytes data, Bytes publicKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::encrypt, primitives.rsa.get(), std::move(data), std::move(publicKey)),
        std::move(done));
}

void CryptoModule::decrypt4096(Bytes data, Bytes privateKey, BytesCallback done) {
    run(std::bind_front(&RsaCrypto::decrypt, primitives.rsa.get(), std::move(data), std::move(privateKey)),
        std::move(done));
}

void CryptoModule::generateKey384(KeyPairCallback done) {
    run(std::bind_front(&EcdsaCrypto::generateKey, primitives.ecdsa.get(), EcdsaCrypto::Curve::P384),
        std::move(done));
}

void CryptoModule::sign384(Bytes data, Bytes privateKey, BytesCallback done) {
    run(std::bind_front(&EcdsaCrypto::sign, primitives.ecdsa.get(), std::move(data), std::move(privateKey)),
        std::move(done));
}

void CryptoModule::verify384(Bytes data, Bytes publicKey, Bytes signature, std::function<void(bool)> done) {
    run(std::bind_front(&EcdsaCrypto::verify, primitives.ecdsa.get(), std::move(data), std::move(publicKey),
                        std::move(signature)),
        std::move(done));
}

void CryptoModule::generateKey521(KeyPairCallback done) {
    run(std::bind_front(&EcdsaCrypto::generateKey, primitives.ecdsa.get(), EcdsaCrypto::Curve::P521),
        std::move(done));
}

void CryptoModule::sign521(Bytes data, Bytes privateKey, BytesCallback done) {
    run(std::bind_front(&EcdsaCrypto::sign, primitives.ecdsa.get(), std::move(data), std::move(privateKey)),
        std::move(done));
}

void CryptoModule::verify521(Bytes data, Bytes publicKey, Bytes signature, std::function<void(bool)> done) {
    run(std::bind_front(&EcdsaCrypto::verify, primitives.ecdsa.get(), std::move(data), std::move(publicKey),
                        std::move(signature)),
        std::move(done));
}

void CryptoModule::sha256(Bytes data, BytesCallback done) {
    run(std::bind_front(&ShaHash::sha256, primitives.sha.get(), std::move(data)), std::move(done));
}

void CryptoModule::sha384(Bytes data, BytesCallback done) {
    run(std::bind_front(&ShaHash::sha384, primitives.sha.get(), std::move(data)), std::move(done));
}

void CryptoModule::sha512(Bytes data, BytesCallback done) {
    run(std::bind_front(&ShaHash::sha512, primitives.sha.get(), std::move(data)), std::move(done));
}

void CryptoModule::pbkdf2Sha512(Bytes password, Bytes salt, std::uint32_t iterations, BytesCallback done) {
    run(std::bind_front(&ShaHash::pbkdf2Sha512, primitives.sha.get(), std::move(password), std::move(salt),
                        iterations),
        std::move(done));
}

} // namespace corvane
