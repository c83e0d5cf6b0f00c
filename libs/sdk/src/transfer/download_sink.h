#pragma once

#include "corvane/error.h"
#include "filesystem/staged_file.h"
#include "transfer/chunk.h"

#include <mutex>

namespace corvane {

class CryptoScheme;
class TransferData;

/// Decrypts, hashes and writes the chunks of one download, in any order. The last one to come verifies the
/// file and puts it in place, so a small file takes one call. Its operations block, and any number of workers
/// may run them at once. Destroying it removes an unfinished file.
class DownloadSink {
public:
    struct Outcome {
        Error error;
        bool openFailed = false;
        Bytes plain; ///< The chunk's bytes, if there is no local file.
    };

    /// Copies what it needs of the transfer, whose key `scheme` must be able to use.
    DownloadSink(const TransferData& transfer, const CryptoScheme& scheme, std::shared_ptr<Disk> disk);

    /// An empty file is one empty chunk.
    Outcome store(Chunk chunk, Bytes bytes);

    /// Removes an unfinished file. No `store` may be running.
    void discard() { file.reset(); }

private:
    bool decrypt(uint64_t offset, Bytes& bytes) const;
    bool open();
    bool write(uint64_t offset, ByteView bytes);
    Error count(Chunk chunk, const std::optional<integrity::Digest>& digest);
    bool verify() const;

    const CryptoScheme& scheme;
    const std::shared_ptr<Disk> disk;
    const OptionalText path;
    const Bytes key;
    const OptionalBytes expectedHash;
    const bool isWholeFile;

    std::once_flag opening;
    std::unique_ptr<StagedFile> file;
    std::mutex writing;

    std::mutex mutex; ///< For the two below.
    FileSignature signature;
    uint64_t missingBytes;
};

} // namespace corvane
