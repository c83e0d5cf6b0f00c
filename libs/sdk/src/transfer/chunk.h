#pragma once

#include "crypto/integrity.h"

#include <algorithm>

namespace corvane {

/// A chunk is also a block of the file's hash, so each is hashed where it is ciphered.
inline constexpr uint64_t chunkSize = integrity::blockSize;

/// The bytes of a file that travel in one exchange. They never cross a multiple of `chunkSize`.
struct Chunk {
    uint64_t offset = 0;
    uint64_t end = 0; ///< Exclusive.

    static constexpr Chunk startingAt(uint64_t offset, uint64_t limit) {
        return {offset, std::min(offset - offset % chunkSize + chunkSize, limit)};
    }

    constexpr uint64_t size() const { return end - offset; }
    constexpr uint64_t blockIndex() const { return offset / chunkSize; }
};

} // namespace corvane
