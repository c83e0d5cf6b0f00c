#pragma once

#include "filesystem/disk.h"
#include "zip/zip_records.h"
#include "zip/zip_result.h"

namespace corvane {

/// Writes one ZIP archive into a file, front to back. Only the central directory and one buffer stay in
/// memory. The entry operations answer a `ZipResult`.
class ZipWriter {
public:
    static constexpr int storeLevel = 0;
    static constexpr int defaultLevel = 6;

    /// The file must outlive the writer. The level is zlib's.
    explicit ZipWriter(DiskFile& file, int level = defaultLevel);
    ~ZipWriter();

    /// An entry that is still open, here or at `finish`, is left out.
    int openEntry(std::string_view name);
    int writeEntry(std::span<const std::uint8_t> bytes);
    int closeEntry();

    /// Writes the central directory and cuts the file behind it. True if the archive is sound.
    bool finish();

    /// Whether a write was lost; nothing can mend the archive then.
    bool hasFailed() const { return failed; }

private:
    class Deflater;

    std::uint64_t position() const { return flushed + buffered; }
    void dropOpenEntry();
    bool compress(std::span<const std::uint8_t> bytes, bool isLast);
    bool append(std::span<const std::uint8_t> bytes);
    std::span<std::uint8_t> freeSpace();
    bool flush();

    DiskFile& file;
    zip::Method method;
    std::unique_ptr<Deflater> deflater;

    std::vector<std::uint8_t> buffer;
    std::size_t buffered = 0;
    std::uint64_t flushed = 0;
    bool failed = false;

    std::optional<zip::Entry> entry;
    std::uint64_t dataOffset = 0;
    zip::Record directory;
    std::uint64_t entryCount = 0;
};

} // namespace corvane
