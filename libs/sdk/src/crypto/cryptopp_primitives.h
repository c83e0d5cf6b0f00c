#pragma once

#include "crypto/primitives.h"

#include <exception>

namespace CryptoPP {
class RandomNumberGenerator;
}

// The primitives over Crypto++. Each call builds the library objects it needs, so threads share nothing.
namespace corvane {

/// The calling thread's own generator, seeded by the operating system at its first use.
CryptoPP::RandomNumberGenerator& threadRandomPool();

/// Crypto++ reports bad keys and ciphertexts by throwing.
template <class Operation>
OptionalBytes nothingOnException(Operation operation) {
    try {
        return operation();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class CryptoppRandomNumberGenerator final : public RandomNumberGenerator {
public:
    void generate(std::span<std::uint8_t> buffer) const override;
};

class CryptoppAesCrypto final : public AesCrypto {
public:
    CryptoppAesCrypto();

    Bytes encryptCbc(ByteView data, const aes::Block& iv, ByteView key) const override;
    OptionalBytes decryptCbc(ByteView data, const aes::Block& iv, ByteView key) const override;
    void applyCtr(std::span<std::uint8_t> data, const aes::Block& counter, ByteView key) const override;
    Bytes encryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const override;
    OptionalBytes decryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const override;
    OptionalBytes wrapKey(ByteView key, ByteView kek) const override;
    OptionalBytes unwrapKey(ByteView wrappedKey, ByteView kek) const override;
};

class CryptoppAesCryptoExtra final : public AesCryptoExtra {
public:
    OptionalBytes encryptCbcNoPadding(ByteView data, const aes::Block& iv, ByteView key) const override;
    OptionalBytes decryptCbcNoPadding(ByteView data, const aes::Block& iv, ByteView key) const override;
    OptionalBytes encryptEcb(ByteView data, ByteView key) const override;
    OptionalBytes decryptEcb(ByteView data, ByteView key) const override;
};

class CryptoppRsaCrypto final : public RsaCrypto {
public:
    KeyPair generateKey(unsigned modulusBits) const override;
    OptionalBytes encrypt(ByteView data, ByteView publicKey) const override;
    OptionalBytes decrypt(ByteView data, ByteView privateKey) const override;
};

class CryptoppEcdsaCrypto final : public EcdsaCrypto {
public:
    KeyPair generateKey(Curve curve) const override;
    OptionalBytes sign(ByteView data, ByteView privateKey) const override;
    bool verify(ByteView data, ByteView publicKey, ByteView signature) const override;
};

class CryptoppShaHash final : public ShaHash {
public:
    Bytes sha256(ByteView data) const override;
    Bytes sha384(ByteView data) const override;
    Bytes sha512(ByteView data) const override;
    Bytes pbkdf2Sha512(ByteView password, ByteView salt, std::uint32_t iterations) const override;
};

} // namespace corvane
