#include "zip/zip_writer.h"

#include "corvane/log.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace corvane {

namespace {
constexpr std::size_t bufferSize = 256 * 1024;
constexpr int rawDeflateWindow = -MAX_WBITS;
constexpr int memoryLevel = 8;
} // namespace

/// One zlib stream, used again for every entry.
class ZipWriter::Deflater {
public:
    explicit Deflater(int level) {
        deflateInit2(&stream, level, Z_DEFLATED, rawDeflateWindow, memoryLevel, Z_DEFAULT_STRATEGY);
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// False if the stream could not be set up.
    bool restart() { return deflateReset(&stream) == Z_OK; }

    /// Shortens both spans by what it has used, and answers zlib's result.
    int step(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& output, bool isLast) {
        stream.next_in = input.data();
        stream.avail_in = std::min<std::size_t>(input.size(), std::numeric_limits<uInt>::max());
        stream.next_out = output.data();
        stream.avail_out = output.size();
        const int result = deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
        input = input.subspan(stream.next_in - input.data());
        output = output.last(stream.avail_out);
        return result;
    }

private:
    z_stream stream{};
};

ZipWriter::ZipWriter(DiskFile& file, int level)
    : file(file),
      method(level == storeLevel ? zip::Method::Stored : zip::Method::Deflated),
      deflater(std::make_unique<Deflater>(level)),
      buffer(bufferSize) {}

ZipWriter::~ZipWriter() = default;

int ZipWriter::openEntry(std::string_view name) {
    dropOpenEntry();
    auto safeName = zip::safeEntryName(name);
    if (safeName.empty())
        return ZipResult::InvalidName;
    if (!deflater->restart())
        return ZipResult::CompressorUnavailable;
    entry = {std::move(safeName), method, zip::toDosTime(std::time(nullptr)), position()};
    if (!append(zip::localHeader(*entry)))
        return ZipResult::HeaderFailed;
    dataOffset = position();
    return ZipResult::Success;
}

int ZipWriter::writeEntry(std::span<const std::uint8_t> bytes) {
    if (!entry)
        return ZipResult::DataFailed;
    if (bytes.empty())
        return ZipResult::Success;
    entry->size += bytes.size();
    entry->crc = crc32_z(entry->crc, bytes.data(), bytes.size());
    return compress(bytes, false) ? ZipResult::Success : ZipResult::DataFailed;
}

int ZipWriter::closeEntry() {
    if (!entry || !compress({}, true))
        return ZipResult::DataFailed;
    entry->compressedSize = position() - dataOffset;
    if (!append(zip::dataDescriptor(*entry)))
        return ZipResult::DescriptorFailed;
    const auto record = zip::directoryRecord(*entry);
    directory.insert(directory.end(), record.begin(), record.end());
    ++entryCount;
    entry.reset();
    return ZipResult::Success;
}

bool ZipWriter::finish() {
    dropOpenEntry();
    const auto directoryOffset = position();
    return append(directory) && append(zip::endRecords(entryCount, directoryOffset, directory.size())) &&
           flush() && file.truncate(flushed);
}

// What follows overwrites the entry, so none of its content stays in the archive.
void ZipWriter::dropOpenEntry() {
    if (!entry)
        return;
    flushed = std::min(flushed, entry->headerOffset);
    buffered = entry->headerOffset - flushed;
    entry.reset();
}

bool ZipWriter::compress(std::span<const std::uint8_t> bytes, bool isLast) {
    if (method == zip::Method::Stored)
        return append(bytes);
    int result = Z_OK;
    while (!failed && (isLast ? result != Z_STREAM_END : !bytes.empty())) {
        auto output = freeSpace();
        result = deflater->step(bytes, output, isLast);
        buffered = buffer.size() - output.size();
        failed = failed || result < Z_OK;
    }
    return !failed;
}

bool ZipWriter::append(std::span<const std::uint8_t> bytes) {
    while (!failed && !bytes.empty()) {
        const auto output = freeSpace();
        const auto count = std::min(bytes.size(), output.size());
        std::copy_n(bytes.begin(), count, output.begin());
        buffered += count;
        bytes = bytes.subspan(count);
    }
    return !failed;
}

std::span<std::uint8_t> ZipWriter::freeSpace() {
    if (buffered == buffer.size())
        flush();
    return std::span(buffer).subspan(buffered);
}

bool ZipWriter::flush() {
    if (!file.write(flushed, std::span(buffer).first(buffered))) {
        LOG_DEBUG("[zipio] FWRITE failed");
        failed = true;
    }
    flushed += buffered;
    buffered = 0;
    return !failed;
}

} // namespace corvane
