#pragma once

#include "crypto/primitives.h"
#include "loop/module.h"

namespace corvane {

/// Runs the cryptographic primitives on the crypto loop, one at a time in call order, and hands each result
/// to its callback on the callback loop, in the same order. An operation owns its inputs.
///
/// A null loop means "on the spot". The owner stops and joins the worker loop before destroying the module.
class CryptoModule : public Module {
public:
    CryptoModule(CryptoPrimitives primitives, Loop* workerLoop, Loop* callbackLoop);
    ~CryptoModule() override;

    /// Calls `work` on the crypto loop, then `done` with its result on the callback loop.
    template <class Work, class Done>
    void run(Work work, Done done) {
        execute([this, work = std::move(work), done = std::move(done)]() mutable {
            postOrRun(callbackLoop,
                      [result = work(), done = std::move(done)]() mutable { done(std::move(result)); });
        });
    }

    // Synchronous, and safe on any thread

    const CryptoPrimitives& getPrimitives() const { return primitives; }
    void generateRandomBytes(std::span<std::uint8_t> buffer) const;

    /// As long as the shorter of the two.
    static Bytes xorBytes(ByteView first, ByteView second);

    // AES-128

    void encryptCbc128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void decryptCbc128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void encryptCtr128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void decryptCtr128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void encryptGcm128(Bytes data, const aes::GcmIv& iv, const aes::Key128& key, BytesCallback done);
    void decryptGcm128(Bytes data, const aes::GcmIv& iv, const aes::Key128& key, BytesCallback done);
    void wrapKey128(const aes::Key128& key, const aes::Key128& kek, BytesCallback done);
    void unwrapKey128(Bytes wrappedKey, const aes::Key128& kek, BytesCallback done);
    void encryptCbcNoPadding128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void decryptCbcNoPadding128(Bytes data, const aes::Block& iv, const aes::Key128& key, BytesCallback done);
    void encryptEcb128(Bytes data, const aes::Key128& key, BytesCallback done);
    void decryptEcb128(Bytes data, const aes::Key128& key, BytesCallback done);

    // AES-256

    void encryptCbc256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void decryptCbc256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void encryptCtr256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void decryptCtr256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void encryptGcm256(Bytes data, const aes::GcmIv& iv, const aes::Key256& key, BytesCallback done);
    void decryptGcm256(Bytes data, const aes::GcmIv& iv, const aes::Key256& key, BytesCallback done);
    void wrapKey256(const aes::Key256& key, const aes::Key256& kek, BytesCallback done);
    void unwrapKey256(Bytes wrappedKey, const aes::Key256& kek, BytesCallback done);
    void encryptCbcNoPadding256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void decryptCbcNoPadding256(Bytes data, const aes::Block& iv, const aes::Key256& key, BytesCallback done);
    void encryptEcb256(Bytes data, const aes::Key256& key, BytesCallback done);
    void decryptEcb256(Bytes data, const aes::Key256& key, BytesCallback done);

    // RSA. The key decides the size, whichever name is called.

    void generateKey2048(KeyPairCallback done);
    void encrypt2048(Bytes data, Bytes publicKey, BytesCallback done);
    void decrypt2048(Bytes data, Bytes privateKey, BytesCallback done);
    void generateKey3072(KeyPairCallback done);
    void encrypt3072(Bytes data, Bytes publicKey, BytesCallback done);
    void decrypt3072(Bytes data, Bytes privateKey, BytesCallback done);
    void generateKey4096(KeyPairCallback done);
    void encrypt4096(Bytes data, Bytes publicKey, BytesCallback done);
    void decrypt4096(Bytes data, Bytes privateKey, BytesCallback done);

    // ECDSA. The key decides the curve, whichever name is called.

    void generateKey384(KeyPairCallback done);
    void sign384(Bytes data, Bytes privateKey, BytesCallback done);
    void verify384(Bytes data, Bytes publicKey, Bytes signature, std::function<void(bool)> done);
    void generateKey521(KeyPairCallback done);
    void sign521(Bytes data, Bytes privateKey, BytesCallback done);
    void verify521(Bytes data, Bytes publicKey, Bytes signature, std::function<void(bool)> done);

    // Digests and key derivation

    void sha256(Bytes data, BytesCallback done);
    void sha384(Bytes data, BytesCallback done);
    void sha512(Bytes data, BytesCallback done);
    void pbkdf2Sha512(Bytes password, Bytes salt, std::uint32_t iterations, BytesCallback done);

private:
    void runCtr(Bytes data, const aes::Block& counter, Bytes key, BytesCallback done);

    Loop* callbackLoop;
    CryptoPrimitives primitives;
};

} // namespace corvane
