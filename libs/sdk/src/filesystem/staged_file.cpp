#include "filesystem/staged_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>

namespace corvane {

namespace {

constexpr std::uint32_t ownerOnly = 0600;

/// The bytes of UTF-8 that carry on a character, 10xxxxxx.
bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) >> 6) == 0b10;
}

/// Hidden and random, so that nobody can plant a link; named after the file, so that a user can tell what a
/// leftover is. A long name is cut short, on the first byte of a character, to leave room for the rest.
std::string unusedPathBeside(const std::string& path) {
    constexpr std::size_t longestName = 200;
    std::string name = std::filesystem::path(path).filename();
    if (name.size() > longestName) {
        std::size_t end = longestName;
        while (end > 0 && continuesACharacter(name[end]))
            --end;
        name.resize(end);
    }
    std::random_device random;
    return std::filesystem::path(path).replace_filename(
        fmt::format(".{}.corvane-{:08x}{:08x}.part", name, random(), random()));
}

} // namespace

std::unique_ptr<StagedFile> StagedFile::create(std::shared_ptr<Disk> disk, std::string path) {
    const auto existing = disk->statFile(path);
    // A file whose status could not be read is still somebody's data.
    if (existing ? existing->kind != FileKind::File : disk->openFile(path, FileAccess::Read) != nullptr)
        return nullptr;
    // A new file too, so that a killed process leaves no part of one where it could pass for the whole.
    auto stagingPath = unusedPathBeside(path);
    auto file = disk->openFile(stagingPath, FileAccess::ReadWrite);
    const auto opened = file ? file->stat() : std::nullopt;
    if (!opened || opened->size != 0)
        return nullptr;
    // Half of somebody's file is for nobody else. A file system without permissions refuses this, and loses
    // nothing by it.
    file->setPermissions(ownerOnly);
    // What was private stays private, and a new file gets what the user's mask gives it.
    const std::uint32_t permissions = existing ? existing->permissions : opened->permissions;
    return std::unique_ptr<StagedFile>(new StagedFile(std::move(disk), std::move(file), std::move(path),
                                                      std::move(stagingPath), permissions,
                                                      existing.has_value()));
}

StagedFile::StagedFile(std::shared_ptr<Disk> disk, std::unique_ptr<DiskFile> file, std::string path,
                       std::string stagingPath, std::uint32_t permissions, bool replaces)
    : disk(std::move(disk)),
      file(std::move(file)),
      path(std::move(path)),
      stagingPath(std::move(stagingPath)),
      permissions(permissions),
      replaces(replaces) {}

StagedFile::~StagedFile() {
    if (!committed) {
        file->close();
        disk->removeFile(stagingPath);
    }
}

bool StagedFile::commit() {
    // The old content goes only once the new one would survive a power cut. A new file is not worth the wait.
    if (replaces && !file->sync())
        return false;
    file->setPermissions(permissions);
    committed = file->close() && disk->renameFile(stagingPath, path);
    return committed;
}

} // namespace corvane
