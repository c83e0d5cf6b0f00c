#include "transfer/download_sink.h"

#include "corvane/log.h"
#include "corvane/transfer_data.h"
#include "crypto/crypto_scheme.h"

namespace corvane {

DownloadSink::DownloadSink(const TransferData& transfer, const CryptoScheme& scheme,
                           std::shared_ptr<Disk> disk)
    : scheme(scheme),
      disk(std::move(disk)),
      path(transfer.getFile()),
      key(*transfer.getKey()),
      expectedHash(transfer.getFileHash()),
      isWholeFile(transfer.getStartPosition() == 0 && transfer.getEndPosition() == transfer.getSize()),
      missingBytes(transfer.getEndPosition() - transfer.getStartPosition()) {
    signature.initialize(transfer.getSize());
}

DownloadSink::Outcome DownloadSink::store(Chunk chunk, Bytes bytes) {
    if (path && !open())
        return {.error = Error::InputOutput, .openFailed = true};
    std::optional<integrity::Digest> digest;
    if (!bytes.empty()) {
        if (!decrypt(chunk.offset, bytes))
            return {.error = Error::Cryptographic};
        if (isWholeFile && expectedHash)
            digest = integrity::digestBlock(bytes);
        if (path && !write(chunk.offset, bytes))
            return {.error = Error::InputOutput};
    }
    return {.error = count(chunk, digest), .plain = path ? Bytes{} : std::move(bytes)};
}

bool DownloadSink::open() {
    std::call_once(opening, [this] { file = StagedFile::create(disk, *path); });
    return file != nullptr;
}

bool DownloadSink::write(uint64_t offset, ByteView bytes) {
    // The kernel takes one write to a file at a time anyway, and the other workers would spin there.
    const std::lock_guard lock(writing);
    return file->content().write(offset, bytes);
}

bool DownloadSink::decrypt(uint64_t offset, Bytes& bytes) const {
    // A range may begin inside a cipher block.
    const auto padding = static_cast<std::ptrdiff_t>(offset % aes::blockSize);
    bytes.insert(bytes.begin(), padding, 0);
    const bool decrypted = scheme.decryptData(bytes, offset - padding, key);
    bytes.erase(bytes.begin(), bytes.begin() + padding);
    return decrypted;
}

Error DownloadSink::count(Chunk chunk, const std::optional<integrity::Digest>& digest) {
    const std::lock_guard lock(mutex);
    if (digest)
        signature.addDigest(chunk.blockIndex(), *digest);
    missingBytes -= chunk.size();
    if (missingBytes != 0)
        return Error::Success;
    if (!verify()) {
        LOG_ERROR("Corrupt transfer data");
        return Error::Unknown;
    }
    return !file || file->commit() ? Error::Success : Error::InputOutput;
}

bool DownloadSink::verify() const {
    // The size is the service's word, so a file that has a hash does not pass as an empty one.
    if (isWholeFile && expectedHash)
        return signature.getFullHash() == expectedHash;
    if (isWholeFile && path && !signature.isComplete())
        LOG_ERROR("Unable to verify transfer data");
    return true;
}

} // namespace corvane
