#pragma once

#include "filesystem/disk.h"

namespace corvane {

/// New content for a path. A file that is there stays untouched until `commit`, since the content is written
/// beside it; content that is not committed leaves nothing behind. Its operations block.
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
               std::string stagingPath);

    std::shared_ptr<Disk> disk;
    std::unique_ptr<DiskFile> file;
    std::string path;
    std::string stagingPath;
    bool committed = false;
};

} // namespace corvane
