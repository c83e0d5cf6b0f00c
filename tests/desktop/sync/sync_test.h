#pragma once

#include "desktop/cloud/cloud_page_test.h"
#include "support/local_tree.h"

namespace corvane::test {

namespace fs = std::filesystem;

/// The program on the cloud page, and a local folder "Work" to synchronise.
struct SyncTest : CloudPageTest {
    /// Synchronises the folder with this content, and waits until its hash is stored.
    void startSync(const LocalTree& tree) {
        writeTree(work, tree);
        cloud().syncFolder(workPath);
        waitForHash();
    }

    void waitForHash() {
        waitUntil([&] { return !storedHash().isEmpty(); }, "the hash to be stored");
    }

    QByteArray storedHash() const { return SyncRegistry::hashOf(workPath); }
    Handle registered() { return cloud().getHandleByLocalPath(workPath).toULongLong(); }

    NodeList childrenOf(Handle folder) {
        return *client.ok(&Corvane::getSortedChildren, folder, SortOrder::CreationTime)->getNodes();
    }

    /// What the other session would download.
    std::optional<LocalTree> cloudTree(Handle folder) {
        const TempFolder target;
        if (client.error(&Corvane::download, folder, target / "copy").isFailure())
            return std::nullopt;
        return readTree(target / "copy");
    }

    /// Waits until nothing is queued and the registered cloud folder holds what the local one does.
    void expectMirrored() {
        waitUntil(
            [&] {
                return cloud().getNextSyncEvents().isEmpty() && cloudTree(registered()) == readTree(work);
            },
            "the cloud copy to equal the folder");
    }

    /// The cloud copy is the only folder in the drive, under its own name, and holds that tree.
    void expectWhole(Handle copy, const LocalTree& tree) {
        waitUntil(
            [&] {
                const NodeList folders = childrenOf(root);
                return folders.size() == 1 && folders.front()->getHandle() == copy &&
                       folders.front()->getName() == "Work";
            },
            "the other session to see that copy alone");
        EXPECT_EQ(cloudTree(copy), tree);
    }

    void write(const std::string& name, const std::string& content) { local.write("Work/" + name, content); }

    const fs::path work = local / "Work";
    const QString workPath = toQString(work.native()) + '/';
};

} // namespace corvane::test
