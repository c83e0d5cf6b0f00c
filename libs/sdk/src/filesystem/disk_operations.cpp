#include "filesystem/disk_operations.h"

#include "filesystem/staged_file.h"

namespace corvane {

bool createFolders(Disk& disk, const std::string& path) {
    // Only the last step counts: a folder on the way may exist and yet refuse to be created.
    for (auto end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1))
        disk.createFolder(path.substr(0, end));
    return disk.createFolder(path);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(Disk& disk, const std::string& path) {
    const auto file = disk.openFile(path, FileAccess::Read);
    const auto status = file ? file->stat() : std::nullopt;
    return status ? file->read(0, status->size) : std::nullopt;
}

bool replaceFile(std::shared_ptr<Disk> disk, const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto file = StagedFile::create(std::move(disk), path);
    return file && file->content().write(0, bytes) && file->commit();
}

} // namespace corvane
