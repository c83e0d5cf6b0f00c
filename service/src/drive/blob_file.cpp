#include "drive/blob_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <system_error>

// Whole blocks bypass the page cache where the file system allows it. Filling the cache holds the file's
// lock, so the parallel ranges of a large upload would wait for one another, at several times the cost.
namespace corvane::service {
namespace {

constexpr std::size_t directAlignment = 4096;

struct alignas(directAlignment) AlignedBlock {
    std::array<char, blockSize> bytes;
};

char* threadBlock() {
    thread_local const auto block = std::make_unique<AlignedBlock>();
    return block->bytes.data();
}

bool isWholeBlock(std::uint64_t offset, std::uint64_t length) {
    return length == blockSize && offset % blockSize == 0;
}

/// Opens the file for one `pread` or `pwrite`. False unless that moves all bytes.
bool transfer(auto operation, const std::filesystem::path& file, int flags, auto* bytes, std::uint64_t offset,
              std::uint64_t length) {
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const ssize_t moved = operation(descriptor, bytes, length, static_cast<off_t>(offset));
    return ::close(descriptor) == 0 && moved == static_cast<ssize_t>(length);
}

[[noreturn]] void fail(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

} // namespace

void writeBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::string_view bytes) {
    constexpr int flags = O_WRONLY | O_CREAT;
    if (isWholeBlock(offset, bytes.size())) {
        std::memcpy(threadBlock(), bytes.data(), blockSize);
        if (transfer(::pwrite, file, flags | O_DIRECT, threadBlock(), offset, blockSize))
            return;
    }
    if (!transfer(::pwrite, file, flags, bytes.data(), offset, bytes.size()))
        fail(file);
}

std::string readBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::uint64_t length) {
    if (isWholeBlock(offset, length) &&
        transfer(::pread, file, O_RDONLY | O_DIRECT, threadBlock(), offset, length))
        return {threadBlock(), length};
    std::string bytes(length, '\0');
    if (!transfer(::pread, file, O_RDONLY, bytes.data(), offset, length))
        fail(file);
    return bytes;
}

} // namespace corvane::service
