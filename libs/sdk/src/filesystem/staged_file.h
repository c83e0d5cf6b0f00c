#pragma once

#include "filesystem/disk.h"

namespace corvane {

/// New content for a path, written beside it in a hidden file that only the owner may read. `commit` puts it
/// in place: until then a file that is there stays untouched, and a new one is not there at all. Content that
/// is not committed leaves nothing behind, unless the process is killed. Its operations block.
class StagedFile {
public:
    /// Null if the file cannot be created, or the path names something other than a regular file.
    static std::unique_ptr<StagedFile> create(std::shared_ptr<Disk> disk, std::string path);

    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    /// Starts empty.
    DiskFile& content() const { return *file; }

    /// Closes the content and puts it in place.
    bool commit();

private:
    StagedFile(std::shared_ptr<Disk> disk, std::unique_ptr<DiskFile> file, std::string path,
               std::string stagingPath, std::uint32_t permissions, bool replaces);

    std::shared_ptr<Disk> disk;
    std::unique_ptr<DiskFile> file;
    std::string path;
    std::string stagingPath;
    std::uint32_t permissions; ///< What the file gets at `commit`.
    bool replaces;
    bool committed = false;
};

} // namespace corvane
