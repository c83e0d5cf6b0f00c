#include "core/crypto.h"

#include "core/openssl.h"

#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <algorithm>

namespace corvane::service {
namespace {

constexpr Handle handleMask = (Handle{1} << 48) - 1;
constexpr Handle lastReservedHandle = 4;
constexpr std::size_t tokenSize = 24;

void fillRandom(void* target, std::size_t size) {
    expect(RAND_bytes(static_cast<unsigned char*>(target), static_cast<int>(size)) == 1, "draw random bytes");
}

std::uint64_t randomNumber() {
    std::uint64_t number = 0;
    fillRandom(&number, sizeof number);
    return number;
}

} // namespace

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    fillRandom(bytes.data(), count);
    return bytes;
}

Handle randomHandle() {
    Handle handle = 0;
    while (handle <= lastReservedHandle)
        handle = randomNumber() & handleMask;
    return handle;
}

std::string randomToken() {
    return toBase64Url(randomBytes(tokenSize));
}

std::uint32_t randomBelow(std::uint32_t limit) {
    return static_cast<std::uint32_t>(randomNumber() % limit);
}

std::string toBase64(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string toBase64Url(ByteView bytes) {
    std::string text = toBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

Bytes digest(ByteView bytes) {
    Bytes result(SHA256_DIGEST_LENGTH);
    expect(SHA256(bytes.data(), bytes.size(), result.data()), "hash");
    return result;
}

bool equalSecrets(ByteView first, ByteView second) {
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::optional<Bytes> encryptFor(ByteView publicKey, ByteView plaintext) {
    const unsigned char* der = publicKey.data();
    const Key key(publicKey.empty() ? nullptr
                                    : d2i_PUBKEY(nullptr, &der, static_cast<long>(publicKey.size())));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> cipher(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr);

    std::size_t size = key ? EVP_PKEY_get_size(key.get()) : 0;
    Bytes result(size);
    if (!cipher || EVP_PKEY_encrypt_init(cipher.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(cipher.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_encrypt(cipher.get(), result.data(), &size, plaintext.data(), plaintext.size()) != 1) {
        // What is left in the thread's error queue would fail its TLS connection.
        ERR_clear_error();
        return std::nullopt;
    }
    result.resize(size);
    return result;
}

} // namespace corvane::service
