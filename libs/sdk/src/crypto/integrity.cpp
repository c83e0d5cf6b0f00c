#include "crypto/integrity.h"

#include "corvane/log.h"

#include <librsync.h>
#include <sodium/crypto_generichash_blake2b.h>

#include <cstring>

namespace corvane {

namespace integrity {

std::vector<std::uint64_t> sparseBlocks(std::uint64_t fileSize) {
    const std::uint64_t count = blockCount(fileSize);
    std::vector<std::uint64_t> blocks;
    if (count > sparseBlockCount) {
        for (std::uint64_t choice = 0; choice < sparseBlockCount; ++choice)
            blocks.push_back(choice * (count - 1) / (sparseBlockCount - 1));
    }
    return blocks;
}

// libsodium's portable BLAKE2b, which needs no set-up. `sodium_init` would only swap in vector code, and
// that, like Crypto++'s, takes twice as long on some processors.
Digest digestBlock(ByteView block) {
    Digest digest;
    crypto_generichash_blake2b(digest.data(), digest.size(), block.data(), block.size(), nullptr, 0);
    return digest;
}

Bytes foldDigests(std::span<const Digest> digests) {
    static_assert(sizeof(Digest) == digestSize);
    const Digest hash =
        digestBlock({reinterpret_cast<const std::uint8_t*>(digests.data()), digests.size_bytes()});
    return {hash.begin(), hash.end()};
}

} // namespace integrity

using integrity::Digest;

namespace {

void logRefusal(std::uint64_t fileSize) {
    LOG_ERROR("[fsign] ({} bytes) Error adding data to file signature", fileSize);
}

} // namespace

/// Writes the librsync signature, whose strong sums are the block digests: no block is hashed twice.
class FileSignature::Job {
public:
    Job() { step({}, false, headerSize); }

    Digest add(ByteView block, bool isLast) {
        step(block, isLast, entrySize);
        Digest digest;
        std::memcpy(digest.data(), &signature[signature.size() - digest.size()], digest.size());
        return digest;
    }

    std::uint64_t blockCount() const { return (signature.size() - headerSize) / entrySize; }
    const Bytes& getSignature() const { return signature; }

private:
    static constexpr std::size_t headerSize = 3 * sizeof(std::uint32_t);
    static constexpr std::size_t entrySize = sizeof(rs_weak_sum_t) + integrity::digestSize;

    void step(ByteView input, bool isLast, std::size_t outputSize) {
        signature.resize(signature.size() + outputSize);
        // librsync only reads its input, though it does not say so in the type.
        rs_buffers_t buffers{.next_in = const_cast<char*>(reinterpret_cast<const char*>(input.data())),
                             .avail_in = input.size(),
                             .eof_in = isLast,
                             .next_out = reinterpret_cast<char*>(&signature[signature.size() - outputSize]),
                             .avail_out = outputSize};
        rs_job_iter(handle.get(), &buffers);
    }

    std::unique_ptr<rs_job_t, decltype(&rs_job_free)> handle{
        rs_sig_begin(integrity::blockSize, integrity::digestSize, RS_RK_BLAKE2_SIG_MAGIC), rs_job_free};
    Bytes signature;
};

FileSignature::FileSignature() = default;
FileSignature::~FileSignature() = default;
FileSignature::FileSignature(FileSignature&&) noexcept = default;
FileSignature& FileSignature::operator=(FileSignature&&) noexcept = default;

void FileSignature::reset() {
    *this = {};
}

void FileSignature::initialize(std::uint64_t size) {
    reset();
    fileSize = size;
    initialized = true;
    if (size == 0)
        LOG_DEBUG("[fsign] ({} bytes) Empty file signature ready", size);
}

bool FileSignature::addData(ByteView block) {
    if (initialized && fileSize == 0 && block.empty())
        return true;
    const std::uint64_t index = digests.size();
    const std::uint64_t count = integrity::blockCount(fileSize);
    if (index >= count || block.size() != integrity::blockLength(fileSize, index)) {
        logRefusal(fileSize);
        return false;
    }
    if (index == 0) {
        job = std::make_unique<Job>();
        LOG_DEBUG("[fsign] ({} bytes) librsync job created", fileSize);
    }
    const bool jobHasAllBlocks = job && job->blockCount() == index;
    return addDigest(index,
                     jobHasAllBlocks ? job->add(block, index + 1 == count) : integrity::digestBlock(block));
}

bool FileSignature::addDigest(std::uint64_t blockIndex, const Digest& digest) {
    const std::uint64_t count = integrity::blockCount(fileSize);
    if (blockIndex < digests.size() || blockIndex >= count ||
        !earlyDigests.emplace(blockIndex, digest).second) {
        logRefusal(fileSize);
        return false;
    }
    LOG_TRACE("[fsign] ({} bytes) Block {} of {} at {}", fileSize, blockIndex + 1, count,
              blockIndex * integrity::blockSize);
    while (const auto next = earlyDigests.extract(digests.size()))
        digests.push_back(next.mapped());
    if (isComplete())
        LOG_DEBUG("[fsign] ({} bytes) FULL hash ready", fileSize);
    return true;
}

bool FileSignature::isComplete() const {
    return initialized && digests.size() == integrity::blockCount(fileSize);
}

bool FileSignature::canAnswer(std::string_view subject) const {
    if (!isComplete())
        LOG_ERROR("[fsign] ({} bytes) Error getting {}", fileSize, subject);
    return isComplete() && fileSize > 0;
}

OptionalBytes FileSignature::getSignature() const {
    if (!canAnswer("file signature") || !job || job->blockCount() != digests.size())
        return std::nullopt;
    return job->getSignature();
}

OptionalBytes FileSignature::getFullHash() const {
    if (!canAnswer("full hash"))
        return std::nullopt;
    return integrity::foldDigests(digests);
}

OptionalBytes FileSignature::getSparseHash() const {
    if (!canAnswer("sparse hash") || digests.size() <= integrity::sparseBlockCount)
        return std::nullopt;
    std::vector<Digest> chosen;
    for (const std::uint64_t index : integrity::sparseBlocks(fileSize))
        chosen.push_back(digests[index]);
    return integrity::foldDigests(chosen);
}

void SparseHash::initialize(std::uint64_t size) {
    fileSize = size;
    blocks = integrity::sparseBlocks(size);
    digests.clear();
    initialized = true;
    if (blocks.empty())
        LOG_DEBUG("[fsign] ({} bytes) Empty sparse hashready", size);
}

std::uint64_t SparseHash::addData(ByteView block) {
    if (digests.size() == blocks.size() ||
        block.size() != integrity::blockLength(fileSize, blocks[digests.size()])) {
        logRefusal(fileSize);
        return fileSize;
    }
    digests.push_back(integrity::digestBlock(block));
    if (digests.size() < blocks.size())
        return blocks[digests.size()] * integrity::blockSize;
    LOG_DEBUG("[fsign] ({} bytes) SPARSE hash ready", fileSize);
    return fileSize;
}

OptionalBytes SparseHash::getSparseHash() const {
    if (!initialized || digests.size() < blocks.size()) {
        LOG_ERROR("[fsign] ({} bytes) Error getting sparse hash", fileSize);
        return std::nullopt;
    }
    if (digests.empty())
        return std::nullopt;
    return integrity::foldDigests(digests);
}

} // namespace corvane
