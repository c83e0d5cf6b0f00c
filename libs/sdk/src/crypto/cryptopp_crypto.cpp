#include "crypto/cryptopp_crypto.h"

#include "crypto/cryptopp_primitives.h"

#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

namespace corvane {
namespace {

template <class Hash>
Bytes digestOf(ByteView data) {
    Bytes digest(Hash::DIGESTSIZE);
    Hash().CalculateDigest(digest.data(), data.data(), data.size());
    return digest;
}

CryptoPrimitives makePrimitives() {
    return {.random = std::make_unique<CryptoppRandomNumberGenerator>(),
            .aes = std::make_unique<CryptoppAesCrypto>(),
            .aesExtra = std::make_unique<CryptoppAesCryptoExtra>(),
            .rsa = std::make_unique<CryptoppRsaCrypto>(),
            .sha = std::make_unique<CryptoppShaHash>(),
            .ecdsa = std::make_unique<CryptoppEcdsaCrypto>()};
}

} // namespace

CryptoppCrypto::CryptoppCrypto(Loop* workerLoop, Loop* callbackLoop)
    : CryptoModule(makePrimitives(), workerLoop, callbackLoop) {}

CryptoPP::RandomNumberGenerator& threadRandomPool() {
    thread_local CryptoPP::AutoSeededRandomPool pool;
    return pool;
}

void CryptoppRandomNumberGenerator::generate(std::span<std::uint8_t> buffer) const {
    threadRandomPool().GenerateBlock(buffer.data(), buffer.size());
}

Bytes CryptoppShaHash::sha256(ByteView data) const {
    return digestOf<CryptoPP::SHA256>(data);
}

Bytes CryptoppShaHash::sha384(ByteView data) const {
    return digestOf<CryptoPP::SHA384>(data);
}

Bytes CryptoppShaHash::sha512(ByteView data) const {
    return digestOf<CryptoPP::SHA512>(data);
}

Bytes CryptoppShaHash::pbkdf2Sha512(ByteView password, ByteView salt, std::uint32_t iterations) const {
    constexpr std::uint8_t noPurpose = 0;
    Bytes derived(CryptoPP::SHA512::DIGESTSIZE);
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA512>().DeriveKey(derived.data(), derived.size(), noPurpose,
                                                              password.data(), password.size(), salt.data(),
                                                              salt.size(), iterations);
    return derived;
}

} // namespace corvane
