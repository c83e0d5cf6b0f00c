#pragma once

#include "filesystem/disk.h"
#include "transfer/chunk.h"

namespace corvane {

class CryptoScheme;

/// A chunk that is ready to be sent.
struct SealedChunk {
    Chunk chunk;
    Bytes ciphertext;
    integrity::Digest digest; ///< Of the plain bytes.
};

/// An open file that is read, hashed and encrypted chunk by chunk. Its operations block, and any number of
/// workers may run them at once.
class UploadSource {
public:
    struct Opened {
        std::shared_ptr<const UploadSource> source; ///< Null if the file cannot be opened.
        std::optional<SealedChunk> whole; ///< All of a file of one chunk, which so is read only once.
    };

    /// `scheme` must be able to use `key`.
    static Opened open(Disk& disk, const std::string& path, const CryptoScheme& scheme, Bytes key);

    UploadSource(std::unique_ptr<DiskFile> file, FileStatus status, const CryptoScheme& scheme, Bytes key)
        : file(std::move(file)), status(status), scheme(scheme), key(std::move(key)) {}

    /// As it was when the file was opened.
    const FileStatus& getStatus() const { return status; }

    /// Works in the memory of `buffer`. Nothing if the bytes cannot be read.
    std::optional<SealedChunk> seal(Chunk chunk, Bytes buffer = {}) const;

private:
    const std::unique_ptr<DiskFile> file;
    const FileStatus status;
    const CryptoScheme& scheme;
    const Bytes key;
};

} // namespace corvane
