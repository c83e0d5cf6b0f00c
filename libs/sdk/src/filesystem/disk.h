#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvane {

/// `Other` is a pipe, socket or device. The values of the first two are those of the node types.
enum class FileKind { File = 20, Folder = 21, Other = -1 };

enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

/// The same for all paths that lead to one file or folder.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

struct FileStatus {
    FileKind kind = FileKind::File;
    std::uint64_t size = 0;
    std::uint64_t mtime = 0; ///< Whole seconds since 1970; 0 for earlier times.
    std::uint32_t mtimeNanoseconds = 0;
    std::uint32_t permissions = 0; ///< Read, write and execute bits.
    FileIdentity identity;

    bool operator==(const FileStatus&) const = default;
};

/// An open regular file. Its operations block and are safe on any thread; after `close` they fail.
/// Destroying it closes it.
class DiskFile {
public:
    virtual ~DiskFile() = default;

    /// True only if all the bytes were moved.
    bool read(std::uint64_t offset, std::span<std::uint8_t> bytes);
    bool write(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    /// No value unless all the bytes were read.
    std::optional<std::vector<std::uint8_t>> read(std::uint64_t offset, std::size_t size);

    /// The number of bytes moved, which may be fewer than asked; 0 at the end of the file or on an error.
    virtual std::size_t readSome(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
    virtual std::size_t writeSome(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;

    virtual std::optional<FileStatus> stat() = 0;
    virtual bool truncate(std::uint64_t size) = 0;
    virtual bool setPermissions(std::uint32_t permissions) = 0;
    /// Waits until what was written would survive a power cut.
    virtual bool sync() = 0;
    virtual bool close() = 0;
};

/// The operating system's files: the one interface that tests replace to inject faults.
/// Its operations block and are safe on any thread. Paths are UTF-8, and links are followed.
class Disk {
public:
    /// The real one.
    static std::shared_ptr<Disk> system();

    virtual ~Disk() = default;

    /// Null for anything but a regular file. Write access creates a missing file and never cuts an old one.
    virtual std::unique_ptr<DiskFile> openFile(const std::string& path, FileAccess access) = 0;
    virtual std::optional<FileStatus> statFile(const std::string& path) = 0;
    /// Replaces the destination in one step.
    virtual bool renameFile(const std::string& from, const std::string& to) = 0;
    /// Fails if the destination exists.
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    virtual bool removeFile(const std::string& path) = 0;
    /// True also if the folder exists.
    virtual bool createFolder(const std::string& path) = 0;
    /// True also if the folder is missing.
    virtual bool removeFolder(const std::string& path) = 0;
    /// The names in a folder, sorted by their bytes.
    virtual std::optional<std::vector<std::string>> scanFolder(const std::string& path) = 0;
};

} // namespace corvane
