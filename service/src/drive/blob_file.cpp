#include "drive/blob_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

// Blocks go through the page cache. Past it, a large upload or download moves at the speed of the disk, which
// on a virtual disk is a fraction of what the network and the ciphers allow.
namespace corvane::service {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

/// An open file that is closed however its use ends.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags)
        : file(file), descriptor(::open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (descriptor < 0)
            fail(file);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    /// Calls `operation` until all bytes have moved. Throws if one moves none.
    void transfer(auto operation, auto* bytes, std::uint64_t offset, std::uint64_t length) {
        while (length > 0) {
            const ssize_t moved = operation(descriptor, bytes, length, static_cast<off_t>(offset));
            if (moved < 0 && errno == EINTR)
                continue;
            if (moved <= 0) {
                if (moved == 0)
                    errno = EIO;
                fail(file);
            }
            bytes += moved;
            offset += static_cast<std::uint64_t>(moved);
            length -= static_cast<std::uint64_t>(moved);
        }
    }

    /// Closes now, so that a failure to write back is reported.
    void close() {
        const int closing = std::exchange(descriptor, -1);
        if (::close(closing) != 0)
            fail(file);
    }

private:
    const std::filesystem::path& file;
    int descriptor;
};

} // namespace

void writeBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::string_view bytes) {
    Descriptor descriptor(file, O_WRONLY | O_CREAT);
    descriptor.transfer(::pwrite, bytes.data(), offset, bytes.size());
    descriptor.close();
}

std::string readBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    Descriptor(file, O_RDONLY).transfer(::pread, bytes.data(), offset, length);
    return bytes;
}

} // namespace corvane::service
