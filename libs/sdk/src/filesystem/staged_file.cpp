#include "filesystem/staged_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>

namespace corvane {

namespace {

/// Short, since the file's own name may leave no room for a suffix; random, so that nobody can plant a link.
std::string unusedPathBeside(const std::string& path) {
    std::random_device random;
    return std::filesystem::path(path).replace_filename(
        fmt::format(".corvane-{:08x}{:08x}.part", random(), random()));
}

} // namespace

std::unique_ptr<StagedFile> StagedFile::create(std::shared_ptr<Disk> disk, std::string path) {
    const auto existing = disk->statFile(path);
    if (existing && existing->kind != FileKind::File)
        return nullptr;
    auto stagingPath = existing ? unusedPathBeside(path) : path;
    auto file = disk->openFile(stagingPath, FileAccess::ReadWrite);
    // A file whose status could not be read before is still somebody's data.
    const auto opened = file ? file->stat() : std::nullopt;
    if (!opened || opened->size != 0)
        return nullptr;
    std::unique_ptr<StagedFile> staged(
        new StagedFile(std::move(disk), std::move(file), std::move(path), std::move(stagingPath)));
    // What was private stays private. A file system without permissions refuses this, and loses nothing by
    // it.
    if (existing)
        staged->file->setPermissions(existing->permissions);
    return staged;
}

StagedFile::StagedFile(std::shared_ptr<Disk> disk, std::unique_ptr<DiskFile> file, std::string path,
                       std::string stagingPath)
    : disk(std::move(disk)),
      file(std::move(file)),
      path(std::move(path)),
      stagingPath(std::move(stagingPath)) {}

StagedFile::~StagedFile() {
    if (!committed) {
        file->close();
        disk->removeFile(stagingPath);
    }
}

bool StagedFile::commit() {
    // The old content goes only once the new one would survive a power cut.
    committed = stagingPath == path ? file->close()
                                    : file->sync() && file->close() && disk->renameFile(stagingPath, path);
    return committed;
}

} // namespace corvane
