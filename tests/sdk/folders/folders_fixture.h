#pragma once

#include "support/faulty_disk.h"
#include "support/local_tree.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane::test {

inline constexpr std::size_t mebibyte = 1 << 20;

/// A signed-in client on a disk that can be made to fail, with a folder to upload from and one to download
/// to.
struct FoldersFixture : testing::Test, TestCloud {
    using Operation = FaultyDisk::Operation;
    using Fault = service::Fault;

    /// Writes the tree as the local folder "top", and gives its path.
    std::string writeTop(const LocalTree& tree);

    /// The same, and uploads it into the cloud root. Gives the new folder.
    Handle uploadTop(const LocalTree& tree);

    /// Throws if the folder has no such child.
    Handle childOf(Handle folder, std::string_view name);

    /// What a download of the folder brings.
    LocalTree fetch(Handle folder);

    /// What the unzip tool makes of an archive. Throws if it finds a fault.
    static LocalTree unzip(const std::string& archive);

    /// Lets `skip` exchanges pass that hold this command or go to this endpoint, and holds the later ones
    /// until the faults are cleared. The result waits until one is held.
    std::function<void()> hold(const std::string& commandOrEndpoint, int skip = 0);

    /// Flips a byte of the stored file that has this size.
    void corruptStoredFile(std::size_t size);

    CorvaneSettings onFaultyDisk() const;

    TempFolder source, target;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    Client& client = signIn(alice, onFaultyDisk());
};

/// `count` small files, spread over `folders` folders.
LocalTree smallFiles(int count, int folders);

} // namespace corvane::test
