#include "drive/blob_file.h"

#include "core/crypto.h"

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
    struct Opened {
        int descriptor;
    };

    /// Takes over one that is open, or reports the failure that left it at -1.
    Descriptor(const std::filesystem::path& file, Opened opened) : file(file), descriptor(opened.descriptor) {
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

/// For file systems that cannot make a file without a name.
bool placeThroughNamedFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path written = file.string() + "." + randomToken();
    Descriptor descriptor(written, O_WRONLY | O_CREAT | O_EXCL);
    descriptor.transfer(::pwrite, bytes.data(), 0, bytes.size());
    descriptor.close();
    const bool placed = ::link(written.c_str(), file.c_str()) == 0;
    const int linkError = errno;
    ::unlink(written.c_str());
    if (!placed && linkError != EEXIST) {
        errno = linkError;
        fail(file);
    }
    return placed;
}

} // namespace

void writeBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::string_view bytes) {
    Descriptor descriptor(file, O_WRONLY | O_CREAT);
    descriptor.transfer(::pwrite, bytes.data(), offset, bytes.size());
    descriptor.close();
}

bool placeBlobFile(const std::filesystem::path& file, std::string_view bytes) {
    // Written first and then linked to its name, so that no half-written file is ever seen under that name,
    // and of two uploads of one blob the first stays. A file without a name is not even left by a crash.
    const std::filesystem::path folder = file.parent_path();
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool hasUnnamedFiles = unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR);
    if (!hasUnnamedFiles)
        return placeThroughNamedFile(file, bytes);
    Descriptor descriptor(folder, Descriptor::Opened{unnamed});
    descriptor.transfer(::pwrite, bytes.data(), 0, bytes.size());
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (errno == EEXIST)
            return false;
        fail(file);
    }
    descriptor.close();
    return true;
}

std::string readBlobFile(const std::filesystem::path& file, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    Descriptor(file, O_RDONLY).transfer(::pread, bytes.data(), offset, length);
    return bytes;
}

} // namespace corvane::service
