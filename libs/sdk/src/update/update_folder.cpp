#include "update/update_folder.h"

#include "corvane/log.h"
#include "filesystem/disk_operations.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {
namespace {

constexpr auto signedDescriptionName = "corvane.update";

// During an installation, these lie beside each file.
constexpr auto newSuffix = ".corvane-new";
constexpr auto oldSuffix = ".corvane-old";

std::string parentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

} // namespace

std::string UpdateFolder::hashOf(ByteView content) const {
    return fmt::format("{:02x}", fmt::join(sha.sha512(content), ""));
}

std::optional<UpdateFiles> UpdateFolder::describe() const {
    UpdateFiles files;
    return describeBelow("", files) ? std::optional(std::move(files)) : std::nullopt;
}

bool UpdateFolder::describeBelow(const std::string& folder, UpdateFiles& files) const {
    const auto names = disk->scanFolder(root + '/' + folder);
    return names && std::ranges::all_of(*names, [&](const std::string& name) {
               const UpdateFile entry{folder + name};
               if (entry.path == signedDescriptionName)
                   return true;
               if (const auto status = disk->statFile(pathOf(entry));
                   status && status->kind == FileKind::Folder)
                   return describeBelow(entry.path + '/', files);
               const auto content = readWholeFile(*disk, pathOf(entry));
               if (content)
                   files.push_back({entry.path, hashOf(*content)});
               return content.has_value();
           });
}

bool UpdateFolder::storeSignedDescription(ByteView signedUpdate) const {
    return replaceFile(disk, pathOf({signedDescriptionName}), signedUpdate);
}

UpdateFiles UpdateFolder::findOutdated(UpdateFiles files) const {
    std::erase_if(files, [this](const UpdateFile& file) {
        const auto content = readWholeFile(*disk, pathOf(file));
        return content && hashOf(*content) == file.hash;
    });
    return files;
}

Error UpdateFolder::store(const UpdateFile& file, ByteView content) const {
    if (hashOf(content) != file.hash) {
        LOG_ERROR("Wrong hash of update file {}", file.path);
        return Error::Cryptographic;
    }
    const std::string path = pathOf(file);
    return createFolders(*disk, parentOf(path)) && replaceFile(disk, path, content) ? Error::Success
                                                                                    : Error::InputOutput;
}

Error UpdateFolder::install(const UpdateFiles& files, const UpdateFolder& source) const {
    Error error;
    for (auto file = files.begin(); file != files.end() && error.isSuccess(); ++file)
        error = prepare(*file, source);
    if (error.isSuccess() && !switchOver(files))
        error = Error::InputOutput;
    for (const UpdateFile& file : files)
        removeLeftovers(file);
    return error;
}

/// Does all that takes time or space, and leaves the file itself alone.
Error UpdateFolder::prepare(const UpdateFile& file, const UpdateFolder& source) const {
    removeLeftovers(file);
    const auto content = readWholeFile(*disk, source.pathOf(file));
    if (!content)
        return Error::InputOutput;
    // The download may have been changed since it was stored, so it is checked once more.
    if (const Error error = store({file.path + newSuffix, file.hash}, *content); error.isFailure())
        return error;

    const std::string path = pathOf(file);
    const auto prepared = disk->openFile(path + newSuffix, FileAccess::ReadWrite);
    const auto installed = disk->statFile(path);
    const bool ready = prepared && prepared->sync() &&
                       (!installed || (prepared->setPermissions(installed->permissions) &&
                                       disk->copyFile(path, path + oldSuffix)));
    return ready ? Error::Success : Error::InputOutput;
}

/// Only renames, which leaves a running program the files that it has open.
bool UpdateFolder::switchOver(const UpdateFiles& files) const {
    const auto refused = std::ranges::find_if_not(files, [this](const UpdateFile& file) {
        return disk->renameFile(pathOf(file) + newSuffix, pathOf(file));
    });
    if (refused == files.end())
        return true;

    for (const UpdateFile& file : std::span(files.begin(), refused)) {
        const std::string path = pathOf(file);
        if (disk->statFile(path + oldSuffix))
            disk->renameFile(path + oldSuffix, path);
        else
            disk->removeFile(path);
    }
    return false;
}

void UpdateFolder::removeLeftovers(const UpdateFile& file) const {
    disk->removeFile(pathOf(file) + newSuffix);
    disk->removeFile(pathOf(file) + oldSuffix);
}

} // namespace corvane
