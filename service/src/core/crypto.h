#pragma once

#include "core/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::service {

/// Names a node, a user or an account. 0 is none.
using Handle = std::uint64_t;

Bytes randomBytes(std::size_t count);

/// 48 random bits, above the values that clients reserve.
Handle randomHandle();

/// An unguessable text that is safe in a URL and as a file name.
std::string randomToken();

/// Uniform in [0, limit).
std::uint32_t randomBelow(std::uint32_t limit);

/// URL-safe and without padding.
std::string toBase64Url(ByteView bytes);
std::string toBase64(ByteView bytes);

/// SHA-256. Sessions and authentication values are stored only in this form.
Bytes digest(ByteView bytes);

/// Takes the same time wherever the two differ.
bool equalSecrets(ByteView first, ByteView second);

/// RSA-OAEP with SHA-1 under a DER SubjectPublicKeyInfo. Empty if the key is not a usable RSA key.
std::optional<Bytes> encryptFor(ByteView publicKey, ByteView plaintext);

inline ByteView bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace corvane::service
