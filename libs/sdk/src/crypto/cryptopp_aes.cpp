#include "corvane/log.h"
#include "crypto/cryptopp_primitives.h"
#include "crypto/key_wrap.h"

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/gcm.h>
#include <cryptopp/modes.h>

namespace corvane {
namespace {

using Cbc = CryptoPP::CBC_Mode<CryptoPP::AES>;
using Ctr = CryptoPP::CTR_Mode<CryptoPP::AES>;
using Ecb = CryptoPP::ECB_Mode<CryptoPP::AES>;
using Gcm = CryptoPP::GCM<CryptoPP::AES>;

Bytes processPadded(CryptoPP::StreamTransformation&& cipher, ByteView data) {
    Bytes result;
    result.reserve(data.size() + aes::blockSize);
    CryptoPP::StreamTransformationFilter filter(cipher, new CryptoPP::VectorSink(result)); // Owns the sink.
    filter.PutMessageEnd(data.data(), data.size());
    return result;
}

OptionalBytes processBlocks(CryptoPP::StreamTransformation&& cipher, ByteView data) {
    if (data.size() % aes::blockSize != 0)
        return std::nullopt;
    Bytes result(data.size());
    if (!data.empty())
        cipher.ProcessData(result.data(), data.data(), data.size());
    return result;
}

template <auto operation>
OptionalBytes processKey(ByteView input, ByteView kek) {
    return nothingOnException([&] {
        constexpr bool padding = false;
        CryptoPP::SecByteBlock output;
        operation({input.data(), input.size()}, {kek.data(), kek.size()}, output, padding);
        return output.empty() ? std::nullopt : std::optional(Bytes(output.begin(), output.end()));
    });
}

} // namespace

CryptoppAesCrypto::CryptoppAesCrypto() {
    LOG_INFO("Initializing Crypto++ AES crypto");
}

Bytes CryptoppAesCrypto::encryptCbc(ByteView data, const aes::Block& iv, ByteView key) const {
    return processPadded(Cbc::Encryption(key.data(), key.size(), iv.data()), data);
}

OptionalBytes CryptoppAesCrypto::decryptCbc(ByteView data, const aes::Block& iv, ByteView key) const {
    return nothingOnException(
        [&] { return processPadded(Cbc::Decryption(key.data(), key.size(), iv.data()), data); });
}

void CryptoppAesCrypto::applyCtr(std::span<std::uint8_t> data, const aes::Block& counter,
                                 ByteView key) const {
    if (!data.empty())
        Ctr::Encryption(key.data(), key.size(), counter.data()).ProcessString(data.data(), data.size());
}

Bytes CryptoppAesCrypto::encryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const {
    Bytes result(data.size() + aes::gcmTagSize);
    Gcm::Encryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), iv.data(), iv.size());
    cipher.ProcessData(result.data(), data.data(), data.size());
    cipher.TruncatedFinal(result.data() + data.size(), aes::gcmTagSize);
    return result;
}

OptionalBytes CryptoppAesCrypto::decryptGcm(ByteView data, const aes::GcmIv& iv, ByteView key) const {
    if (data.size() < aes::gcmTagSize)
        return std::nullopt;
    Bytes result(data.size() - aes::gcmTagSize);
    Gcm::Decryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), iv.data(), iv.size());
    cipher.ProcessData(result.data(), data.data(), result.size());
    if (!cipher.TruncatedVerify(data.data() + result.size(), aes::gcmTagSize))
        return std::nullopt;
    return result;
}

OptionalBytes CryptoppAesCrypto::wrapKey(ByteView key, ByteView kek) const {
    return processKey<keywrap>(key, kek);
}

OptionalBytes CryptoppAesCrypto::unwrapKey(ByteView wrappedKey, ByteView kek) const {
    return processKey<keyunwrap>(wrappedKey, kek);
}

OptionalBytes CryptoppAesCryptoExtra::encryptCbcNoPadding(ByteView data, const aes::Block& iv,
                                                          ByteView key) const {
    return processBlocks(Cbc::Encryption(key.data(), key.size(), iv.data()), data);
}

OptionalBytes CryptoppAesCryptoExtra::decryptCbcNoPadding(ByteView data, const aes::Block& iv,
                                                          ByteView key) const {
    return processBlocks(Cbc::Decryption(key.data(), key.size(), iv.data()), data);
}

OptionalBytes CryptoppAesCryptoExtra::encryptEcb(ByteView data, ByteView key) const {
    return processBlocks(Ecb::Encryption(key.data(), key.size()), data);
}

OptionalBytes CryptoppAesCryptoExtra::decryptEcb(ByteView data, ByteView key) const {
    return processBlocks(Ecb::Decryption(key.data(), key.size()), data);
}

} // namespace corvane
