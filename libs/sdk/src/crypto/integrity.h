#pragma once

#include "crypto/crypto_types.h"

#include <map>
#include <memory>

namespace corvane {

/// Files are hashed in blocks. The full hash is the digest of all block digests; the sparse hash, which only
/// large files have, is that of a few chosen ones. These functions are safe on any thread.
namespace integrity {

inline constexpr std::uint64_t blockSize = 1024 * 1024;
inline constexpr std::uint64_t sparseBlockCount = 32;
inline constexpr std::size_t digestSize = 32;

using Digest = std::array<std::uint8_t, digestSize>;

constexpr std::uint64_t blockCount(std::uint64_t fileSize) {
    return fileSize / blockSize + (fileSize % blockSize != 0 ? 1 : 0);
}

/// `index` is below the block count.
constexpr std::uint64_t blockLength(std::uint64_t fileSize, std::uint64_t index) {
    return index < fileSize / blockSize ? blockSize : fileSize % blockSize;
}

/// The ascending indices of the blocks behind the sparse hash; none for a file of up to 32 blocks.
std::vector<std::uint64_t> sparseBlocks(std::uint64_t fileSize);

/// BLAKE2b-256. All the time of hashing a file goes here, so spread the blocks over workers.
Digest digestBlock(ByteView block);

/// The hash over the digests of blocks, given in file order.
Bytes foldDigests(std::span<const Digest> digests);

} // namespace integrity

/// Collects the blocks of one file into its full hash, sparse hash and librsync signature. One thread at a
/// time may use it.
class FileSignature {
public:
    FileSignature();
    ~FileSignature();
    FileSignature(FileSignature&&) noexcept;
    FileSignature& operator=(FileSignature&&) noexcept;

    void reset();

    /// Starts over, for a file of that size.
    void initialize(std::uint64_t size);

    /// Adds the next block in file order, hashing it on this thread. False if it has not that block's length.
    bool addData(ByteView block);

    /// Adds a block that `integrity::digestBlock` hashed elsewhere, in any order; the file then gets no
    /// librsync signature. False for a block that was added before, or that the file does not have.
    bool addDigest(std::uint64_t blockIndex, const integrity::Digest& digest);

    bool isComplete() const;

    /// Nothing for an empty file, and nothing but an error in the log before the file is complete.
    OptionalBytes getSignature() const;
    OptionalBytes getFullHash() const;
    OptionalBytes getSparseHash() const;

private:
    class Job;

    bool canAnswer(std::string_view subject) const;

    bool initialized = false;
    std::uint64_t fileSize = 0;
    std::vector<integrity::Digest> digests;                  ///< Of the blocks up to the first missing one.
    std::map<std::uint64_t, integrity::Digest> earlyDigests; ///< Of those behind it.
    std::unique_ptr<Job> job;
};

/// Computes the sparse hash alone, telling its caller which block to read next, starting at offset 0.
class SparseHash {
public:
    void initialize(std::uint64_t size);

    /// Returns the offset of the next block to add; the file's size once none is left, or if `block` is
    /// refused.
    std::uint64_t addData(ByteView block);

    /// Nothing for a file too small to have one, and nothing but an error in the log before the last block.
    OptionalBytes getSparseHash() const;

private:
    bool initialized = false;
    std::uint64_t fileSize = 0;
    std::vector<std::uint64_t> blocks;
    std::vector<integrity::Digest> digests;
};

} // namespace corvane
