#pragma once

#include <cstdint>
#include <span>

namespace corvane::platform {

/// Writes like `pwrite`, but has the system pass the bytes on to the disk at once and reuse their memory.
/// Returns the number of bytes written: 0 on an error, and where the kernel or file system cannot do this.
std::size_t writeUncached(int descriptor, std::int64_t offset, std::span<const std::uint8_t> bytes);

} // namespace corvane::platform
