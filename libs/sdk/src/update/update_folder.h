#pragma once

#include "corvane/error.h"
#include "crypto/primitives.h"
#include "filesystem/disk.h"
#include "update/update_description.h"

namespace corvane {

/// A folder with an application's files: as published, as downloaded or as installed. Its operations block.
class UpdateFolder {
public:
    UpdateFolder(std::shared_ptr<Disk> disk, const ShaHash& sha, std::string root)
        : disk(std::move(disk)), sha(sha), root(std::move(root)) {}

    /// Every file below the folder, but for a signed description. No value if one cannot be read.
    std::optional<UpdateFiles> describe() const;
    bool storeSignedDescription(ByteView signedUpdate) const;

    /// Those of `files` that are missing here, or have another content.
    UpdateFiles findOutdated(UpdateFiles files) const;

    /// Refuses a content that does not have the file's hash.
    Error store(const UpdateFile& file, ByteView content) const;

    /// Takes all these files over from `source`, or none.
    Error install(const UpdateFiles& files, const UpdateFolder& source) const;

private:
    std::string pathOf(const UpdateFile& file) const { return root + '/' + file.path; }
    std::string hashOf(ByteView content) const;
    bool describeBelow(const std::string& folder, UpdateFiles& files) const;
    Error prepare(const UpdateFile& file, const UpdateFolder& source) const;
    bool switchOver(const UpdateFiles& files) const;
    void removeLeftovers(const UpdateFile& file) const;

    std::shared_ptr<Disk> disk;
    const ShaHash& sha;
    std::string root;
};

} // namespace corvane
