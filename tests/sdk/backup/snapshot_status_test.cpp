#include "backup_fixture.h"
#include "support/local_tree.h"

// What a run writes into its snapshot when the source is one file, or when more than a file goes wrong.
namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using Operation = FaultyDisk::Operation;
using testing::ElementsAre;

struct SnapshotStatus : BackupFixture {
    ActionPtr runNextDay() {
        clock->advance(24h);
        return runs.finished.take();
    }

    /// The newest snapshot, as the service has it.
    NodePtr stored() {
        return signIn(alice).ok(&Corvane::getLastSnapshotsByBackup, backup, 1)->getNodes()->at(0);
    }

    const std::string letter = source.write("sub/letter.txt", "Dear Bob");
    const Handle backup = createBackup("Docs");
};

TEST_F(SnapshotStatus, ASingleFileGetsASnapshotToo) {
    client.ok(&Corvane::changeBackupPath, backup, letter);

    const ActionPtr run = runNextDay();
    EXPECT_EQ(run->getError(), Error::Success);
    EXPECT_EQ(stored()->getStatus(), Error::Success);
    EXPECT_EQ(stored()->getFileCount(), 1);
    EXPECT_EQ(stored()->getSize(), 8);
    const TempFolder target;
    client.ok(&Corvane::download, run->getNode()->getHandle(), target.path());
    EXPECT_TRUE(holdsTree(target.path(), {{"letter.txt", "Dear Bob"}}));

    disk->fail(Operation::Open, letter);
    EXPECT_EQ(runNextDay()->getError(), Error::InputOutput);
    EXPECT_EQ(stored()->getStatus(), Error::InputOutput);
}

TEST_F(SnapshotStatus, WhatTheWalkCannotReachCountsAsAFailure) {
    source.write("good.txt", "1");
    for (const Operation operation : {Operation::Scan, Operation::Stat}) {
        disk->fail(operation, source / "sub");
        const ActionPtr run = runNextDay();
        disk->mend();

        EXPECT_EQ(run->getError(), Error::InputOutput);
        EXPECT_THAT(*run->getList2(), ElementsAre(source / "sub"));
        const NodePtr snapshot = stored();
        EXPECT_EQ(snapshot->getStatus(), Error::InputOutput);
        EXPECT_EQ(snapshot->getTransferErrorCount(), 1);
        EXPECT_EQ(snapshot->getFileCount(), 1);
    }
}

TEST_F(SnapshotStatus, ARefusedFolderCountsAsAFailure) {
    disk->intercept([&](Operation operation, const std::string&, uint64_t) {
        if (operation == Operation::Scan) // The snapshot exists by then.
            service.failCommand("ADNM", Error::Forbidden);
        return true;
    });

    EXPECT_EQ(runNextDay()->getError(), Error::InputOutput);
    EXPECT_EQ(stored()->getStatus(), Error::InputOutput);
    EXPECT_EQ(stored()->getTransferErrorCount(), 1);
}

TEST_F(SnapshotStatus, ARunEndsWithTheErrorOfARefusedSnapshotOrFinalUpdate) {
    service.failCommand("ADNM", Error::Forbidden);
    const ActionPtr refused = runNextDay();
    EXPECT_EQ(refused->getError(), Error::Forbidden);
    EXPECT_FALSE(refused->getNode());

    service.failCommand("RENM", Error::TemporarilyUnavailable);
    const ActionPtr unclosed = runNextDay();
    EXPECT_EQ(unclosed->getError(), Error::TemporarilyUnavailable);
    EXPECT_EQ(unclosed->getNode()->getStatus(), Error::Incomplete);
    EXPECT_EQ(stored()->getStatus(), Error::Incomplete);
}

TEST_F(SnapshotStatus, ASnapshotThatIsCreatedAfterTheCancelIsMarkedCancelled) {
    service.addFault({.kind = service::Fault::Kind::Delay, .command = "ADNM", .delay = patience});
    const int additions = service.count("ADNM");
    clock->advance(24h);
    ASSERT_TRUE(service.waitForCount("ADNM", additions + 1));

    client.ok(&Corvane::cancelTransfers);
    EXPECT_EQ(runs.finished.take()->getError(), Error::Cancelled);
    service.clearFaults();

    client.events.take(EventType::NodeRenamed);
    EXPECT_EQ(stored()->getStatus(), Error::Cancelled);
}

} // namespace
} // namespace corvane::test
