#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// The bytes of blobs. Several threads may work on one file at a time, each at its own offset. Failures throw
/// std::system_error.
namespace corvane::service {

/// Clients send and fetch contents in pieces that lie within one block.
inline constexpr std::uint64_t blockSize = 1 << 20;

/// Creates the file if it is missing.
void writeBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::string_view bytes);

/// Gives the file all its bytes at once. False, and nothing changed, if it was there already.
bool placeBlobFile(const std::filesystem::path& file, std::string_view bytes);

std::string readBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::uint64_t length);

} // namespace corvane::service
