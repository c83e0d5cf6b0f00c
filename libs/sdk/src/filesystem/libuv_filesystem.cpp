#include "filesystem/libuv_filesystem.h"

#include "corvane/log.h"
#include "platform/uncached_write.h"

#include <uv.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace corvane {

namespace {

constexpr int newFileMode = 0666;
constexpr int newFolderMode = 0755;
constexpr int permissionBits = 0777;
constexpr uv_file noDescriptor = -1;

/// libuv counts the bytes of a request in 32 bits.
constexpr std::size_t largestRequest = 1 << 30;

/// The bulk of a large file goes past the system's cache. It would push out what the user works with, and
/// memory that is used again is faster to fill than new memory.
bool isBulk(std::uint64_t offset, std::size_t size) {
    constexpr std::uint64_t cachedStart = 32 << 20;
    constexpr std::size_t smallestWrite = 1 << 20;
    return offset >= cachedStart && std::in_range<std::int64_t>(offset) && size >= smallestWrite;
}

/// One blocking call of a `uv_fs_*` function. A failure is logged.
class Request {
public:
    template <class Function, class... Arguments>
    Request(std::string_view activity, Function function, Arguments... arguments)
        : result(function(nullptr, &request, arguments..., nullptr)) {
        if (!succeeded())
            LOG_DEBUG("[fs] Error {}: {} ({})", activity, uv_strerror(result), result);
    }
    ~Request() { uv_fs_req_cleanup(&request); }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool succeeded() const { return result >= 0; }
    int getResult() const { return result; }

    std::optional<FileStatus> getStatus() const {
        if (!succeeded())
            return std::nullopt;
        const auto& status = request.statbuf;
        return FileStatus{.kind = S_ISREG(status.st_mode)   ? FileKind::File
                                  : S_ISDIR(status.st_mode) ? FileKind::Folder
                                                            : FileKind::Other,
                          .size = status.st_size,
                          .mtime = static_cast<std::uint64_t>(std::max<long>(status.st_mtim.tv_sec, 0)),
                          .mtimeNanoseconds = static_cast<std::uint32_t>(status.st_mtim.tv_nsec),
                          .permissions = static_cast<std::uint32_t>(status.st_mode & permissionBits),
                          .identity = {status.st_dev, status.st_ino}};
    }

    std::optional<std::vector<std::string>> takeNames() {
        if (!succeeded())
            return std::nullopt;
        std::vector<std::string> names;
        for (uv_dirent_t entry; uv_fs_scandir_next(&request, &entry) == 0;)
            names.emplace_back(entry.name);
        return names;
    }

private:
    uv_fs_t request{};
    int result;
};

class LibuvFile final : public DiskFile {
public:
    explicit LibuvFile(uv_file descriptor) : descriptor(descriptor) {}
    ~LibuvFile() override { close(); }

    std::size_t readSome(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        return moveSome("reading file", uv_fs_read, offset, bytes);
    }

    std::size_t writeSome(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (isBulk(offset, bytes.size())) {
            const std::shared_lock lock(inUse);
            if (const auto written = platform::writeUncached(descriptor, std::int64_t(offset), bytes))
                return written;
        }
        return moveSome("writing file", uv_fs_write, offset, bytes);
    }

    std::optional<FileStatus> stat() override { return call("stat file", uv_fs_fstat).getStatus(); }

    bool truncate(std::uint64_t size) override {
        return call("truncating file", uv_fs_ftruncate, static_cast<std::int64_t>(size)).succeeded();
    }

    bool setPermissions(std::uint32_t permissions) override {
        return call("setting permissions", uv_fs_fchmod, static_cast<int>(permissions)).succeeded();
    }

    bool sync() override { return call("syncing file", uv_fs_fdatasync).succeeded(); }

    bool close() override {
        const std::unique_lock lock(inUse);
        return descriptor != noDescriptor &&
               Request("closing file", uv_fs_close, std::exchange(descriptor, noDescriptor)).succeeded();
    }

private:
    template <class Function, class... Arguments>
    Request call(std::string_view activity, Function function, Arguments... arguments) {
        const std::shared_lock lock(inUse);
        return Request(activity, function, descriptor, arguments...);
    }

    std::size_t moveSome(std::string_view activity, decltype(&uv_fs_read) function, std::uint64_t offset,
                         std::span<const std::uint8_t> bytes) {
        // libuv would take a negative offset for the file's current position.
        if (offset > std::numeric_limits<std::int64_t>::max())
            return 0;
        const auto buffer = uv_buf_init(reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data())),
                                        std::min(bytes.size(), largestRequest));
        return std::max(call(activity, function, &buffer, 1U, static_cast<std::int64_t>(offset)).getResult(),
                        0);
    }

    /// Keeps `close` from handing the descriptor's number to another file while a call still uses it.
    std::shared_mutex inUse;
    uv_file descriptor;
};

int openFlags(FileAccess access) {
    switch (access) {
    case FileAccess::Write: return UV_FS_O_WRONLY | UV_FS_O_CREAT;
    case FileAccess::ReadWrite: return UV_FS_O_RDWR | UV_FS_O_CREAT;
    case FileAccess::Read: break;
    }
    return UV_FS_O_RDONLY;
}

bool isKind(const std::optional<FileStatus>& status, FileKind kind) {
    return status && status->kind == kind;
}

} // namespace

std::unique_ptr<DiskFile> LibuvFilesystem::openFile(const std::string& path, FileAccess access) {
    // Opening a pipe would wait for its other end. For regular files these flags change nothing.
    const int flags = openFlags(access) | UV_FS_O_NONBLOCK | UV_FS_O_NOCTTY;
    const Request request("opening file", uv_fs_open, path.c_str(), flags, newFileMode);
    if (!request.succeeded())
        return nullptr;
    auto file = std::make_unique<LibuvFile>(request.getResult());
    if (!isKind(file->stat(), FileKind::File)) {
        LOG_DEBUG("[fs] Error opening file: not a regular file");
        return nullptr;
    }
    return file;
}

std::optional<FileStatus> LibuvFilesystem::statFile(const std::string& path) {
    return Request("stat file", uv_fs_stat, path.c_str()).getStatus();
}

bool LibuvFilesystem::renameFile(const std::string& from, const std::string& to) {
    return Request("moving/renaming file", uv_fs_rename, from.c_str(), to.c_str()).succeeded();
}

bool LibuvFilesystem::copyFile(const std::string& from, const std::string& to) {
    return isKind(statFile(from), FileKind::File) &&
           Request("copying file", uv_fs_copyfile, from.c_str(), to.c_str(), UV_FS_COPYFILE_EXCL).succeeded();
}

bool LibuvFilesystem::removeFile(const std::string& path) {
    return Request("removing file", uv_fs_unlink, path.c_str()).succeeded();
}

bool LibuvFilesystem::createFolder(const std::string& path) {
    const Request request("creating folder", uv_fs_mkdir, path.c_str(), newFolderMode);
    return request.succeeded() ||
           (request.getResult() == UV_EEXIST && isKind(statFile(path), FileKind::Folder));
}

bool LibuvFilesystem::removeFolder(const std::string& path) {
    const Request request("removing folder", uv_fs_rmdir, path.c_str());
    return request.succeeded() || request.getResult() == UV_ENOENT;
}

std::optional<std::vector<std::string>> LibuvFilesystem::scanFolder(const std::string& path) {
    return Request("scanning folder", uv_fs_scandir, path.c_str(), 0).takeNames();
}

} // namespace corvane
