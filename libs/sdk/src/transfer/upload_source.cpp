#include "transfer/upload_source.h"

#include "crypto/crypto_scheme.h"

namespace corvane {

UploadSource::Opened UploadSource::open(Disk& disk, const std::string& path, const CryptoScheme& scheme,
                                        Bytes key) {
    auto file = disk.openFile(path, FileAccess::Read);
    const auto status = file ? file->stat() : std::nullopt;
    if (!status)
        return {};
    Opened opened{.source = std::make_shared<UploadSource>(std::move(file), *status, scheme, std::move(key))};
    if (integrity::blockCount(status->size) == 1)
        opened.whole = opened.source->seal({0, status->size});
    return opened;
}

std::optional<SealedChunk> UploadSource::seal(Chunk chunk, Bytes buffer) const {
    buffer.resize(chunk.size());
    if (!file->read(chunk.offset, buffer))
        return std::nullopt;
    const integrity::Digest digest = integrity::digestBlock(buffer);
    if (!scheme.encryptData(buffer, chunk.offset, key))
        return std::nullopt;
    return SealedChunk{chunk, std::move(buffer), digest};
}

} // namespace corvane
