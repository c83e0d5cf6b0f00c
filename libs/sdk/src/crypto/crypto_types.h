#pragma once

#include "corvane/types.h"

#include <array>
#include <functional>
#include <string_view>

namespace corvane {

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Both in DER: an X.509 SubjectPublicKeyInfo and a PKCS #8 PrivateKeyInfo.
struct KeyPair {
    Bytes publicKey;
    Bytes privateKey;
};

/// Gets nothing if the operation failed.
using BytesCallback = std::function<void(OptionalBytes)>;
using KeyPairCallback = std::function<void(KeyPair)>;

/// The values of the crypto byte of accounts, nodes and transfers.
struct SchemeId {
    static constexpr std::uint8_t Default = 0;
    static constexpr std::uint8_t Asymmetric = 1;
    static constexpr std::uint8_t Fast = 2;
};

namespace aes {

inline constexpr std::size_t blockSize = 16;
inline constexpr std::size_t key128Size = 16;
inline constexpr std::size_t key256Size = 32;
inline constexpr std::size_t gcmIvSize = 12;
inline constexpr std::size_t gcmTagSize = 16;
inline constexpr std::size_t semiblockSize = 8; ///< What wrapping adds to a key.

using Block = std::array<std::uint8_t, blockSize>;
using GcmIv = std::array<std::uint8_t, gcmIvSize>;
using Key128 = std::array<std::uint8_t, key128Size>;
using Key256 = std::array<std::uint8_t, key256Size>;

} // namespace aes
} // namespace corvane
