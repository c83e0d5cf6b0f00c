#pragma once

#include "crypto/crypto_types.h"

#include <memory>

// What the SDK asks of a cryptographic library. Every operation is synchronous, safe on any thread, and
// reports bad input through its result. The size of an AES key, 16 or 32 bytes, chooses the cipher.
namespace corvane {

class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;
    virtual void generate(std::span<std::uint8_t> buffer) const = 0;
};

class AesCrypto {
public:
    virtual ~AesCrypto() = default;

    /// With PKCS #7 padding.
    virtual Bytes encryptCbc(ByteView data, const aes::Block& iv, ByteView key) const = 0;
    virtual OptionalBytes decryptCbc(ByteView data, const aes::Block& iv, ByteView key) const = 0;

    /// Encrypts or decrypts in place; the whole of `counter` counts up as one big-endian number.
    virtual void applyCtr(std::span<std::uint8_t> data, const aes::Block& counter, ByteView key) const = 0;

    /// The tag follows the ciphertext.
    virtual Bytes encryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const = 0;
    virtual OptionalBytes decryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const = 0;

    /// RFC 3394.
    virtual OptionalBytes wrapKey(ByteView key, ByteView kek) const = 0;
    virtual OptionalBytes unwrapKey(ByteView wrappedKey, ByteView kek) const = 0;
};

/// The modes without padding; they fail on data that is not whole blocks.
class AesCryptoExtra {
public:
    virtual ~AesCryptoExtra() = default;
    virtual OptionalBytes encryptCbcNoPadding(ByteView data, const aes::Block& iv, ByteView key) const = 0;
    virtual OptionalBytes decryptCbcNoPadding(ByteView data, const aes::Block& iv, ByteView key) const = 0;
    virtual OptionalBytes encryptEcb(ByteView data, ByteView key) const = 0;
    virtual OptionalBytes decryptEcb(ByteView data, ByteView key) const = 0;
};

/// RSAES-OAEP with SHA-1.
class RsaCrypto {
public:
    virtual ~RsaCrypto() = default;
    virtual KeyPair generateKey(unsigned modulusBits) const = 0;
    virtual OptionalBytes encrypt(ByteView data, ByteView publicKey) const = 0;

    /// A wrong key or a changed ciphertext may give an empty result in place of none.
    virtual OptionalBytes decrypt(ByteView data, ByteView privateKey) const = 0;
};

/// ECDSA with SHA-512. A signature is r followed by s, each as long as the curve's order.
class EcdsaCrypto {
public:
    enum class Curve { P384, P521 };

    virtual ~EcdsaCrypto() = default;
    virtual KeyPair generateKey(Curve curve) const = 0;
    virtual OptionalBytes sign(ByteView data, ByteView privateKey) const = 0;
    virtual bool verify(ByteView data, ByteView publicKey, ByteView signature) const = 0;
};

class ShaHash {
public:
    virtual ~ShaHash() = default;
    virtual Bytes sha256(ByteView data) const = 0;
    virtual Bytes sha384(ByteView data) const = 0;
    virtual Bytes sha512(ByteView data) const = 0;

    /// Derives 64 bytes.
    virtual Bytes pbkdf2Sha512(ByteView password, ByteView salt, std::uint32_t iterations) const = 0;
};

struct CryptoPrimitives {
    std::unique_ptr<const RandomNumberGenerator> random;
    std::unique_ptr<const AesCrypto> aes;
    std::unique_ptr<const AesCryptoExtra> aesExtra;
    std::unique_ptr<const RsaCrypto> rsa;
    std::unique_ptr<const ShaHash> sha;
    std::unique_ptr<const EcdsaCrypto> ecdsa;
};

} // namespace corvane
