#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// The two alphabets of RFC 4648. Stateless, so safe on any thread.
///
/// Decoding never fails: it skips what is not in its alphabet and drops bits that fill no byte.
class Base64 {
public:
    static constexpr std::size_t handleSize = 6; ///< Bytes of a node, account, user or permission handle.
    static constexpr std::size_t sessionIdSize = 8;

    /// With "+", "/" and "=" padding.
    static std::string encode(std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> decode(std::string_view text);

    /// With "-" and "_", and no padding.
    static std::string encodeUrl(std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> decodeUrl(std::string_view text);

    /// The `size` low bytes of a handle, least significant first, URL-safe. Handle 0 gives "AAAAAAAA".
    static std::string encodeHandle(std::uint64_t handle, std::size_t size = handleSize);

    /// Reads at most `size` bytes; those that the text lacks are 0.
    static std::uint64_t decodeHandle(std::string_view text, std::size_t size = handleSize);
};

} // namespace corvane
