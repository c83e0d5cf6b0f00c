#pragma once

#include "filesystem/disk.h"

namespace corvane {

/// The real disk, through libuv's blocking calls. It has no state.
class LibuvFilesystem : public Disk {
public:
    std::unique_ptr<DiskFile> openFile(const std::string& path, FileAccess access) override;
    std::optional<FileStatus> statFile(const std::string& path) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool removeFile(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    bool removeFolder(const std::string& path) override;
    std::optional<std::vector<std::string>> scanFolder(const std::string& path) override;
};

} // namespace corvane
