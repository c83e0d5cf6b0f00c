#pragma once

#include "filesystem/disk.h"

// Operations of several steps on a `Disk`. Like its own, they block and are safe on any thread.
namespace corvane {

/// Creates every folder along the path.
bool createFolders(Disk& disk, const std::string& path);

std::optional<std::vector<std::uint8_t>> readWholeFile(Disk& disk, const std::string& path);

/// True only if the file now holds exactly these bytes; otherwise it is as it was.
bool replaceFile(std::shared_ptr<Disk> disk, const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace corvane
