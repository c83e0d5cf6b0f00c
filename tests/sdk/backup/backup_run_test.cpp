#include "backup_fixture.h"
#include "support/local_tree.h"

// Whole runs: what a snapshot holds, what its status says, and which snapshots stay.
namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct BackupRun : BackupFixture {
    BackupRun() { writeTree(source.path(), tree); }

    /// Lets a day pass, in which a daily backup runs once.
    ActionPtr runNextDay() {
        clock->advance(24h);
        return runs.finished.take();
    }

    Handle snapshotOfNextDay(Error expected = Error::Success) {
        const ActionPtr run = runNextDay();
        EXPECT_EQ(run->getError(), expected);
        return run->getNode()->getHandle();
    }

    /// Starts a run and holds it in the upload of a new file.
    void startStuckRun() {
        source.write("new.bin", noise(5000, 9));
        service.addFault({.kind = service::Fault::Kind::Delay, .endpoint = "upload", .delay = patience});
        const int uploads = service.count("upload");
        clock->advance(24h);
        ASSERT_TRUE(service.waitForCount("upload", uploads + 1));
    }

    void awaitDeletion(Handle snapshot) {
        client.events.take(EventType::NodeDeleted,
                           [&](const EventData& event) { return event.getNodeHandle() == snapshot; });
    }

    Handles snapshotsOf(Handle backup) { return handlesOf(client.ok(&Corvane::getSnapshots, backup)); }

    /// As the service has it.
    NodePtr lastSnapshotOf(Handle backup) {
        return signIn(alice).ok(&Corvane::getLastSnapshotsByBackup, backup, 1)->getNodes()->at(0);
    }

    testing::AssertionResult restores(const NodePtr& snapshot, const LocalTree& expected) {
        const TempFolder target;
        signIn(alice).ok(&Corvane::download, snapshot->getHandle(), target / "restored");
        return holdsTree(target / "restored", expected);
    }

    LocalTree tree{
        {"letter.txt", "Dear Bob"}, {"empty", ""}, {"a/b/large.bin", noise(2'500'000)}, {"a/hollow/", ""}};
};

TEST_F(BackupRun, MakesSnapshotsThatRestoreAndSendsOnlyWhatChanged) {
    const Handle backup = createBackup("Docs", dailyAtNoon, 2);
    clock->set(at("2024-03-29 12:00:00"));
    EXPECT_EQ(runs.finished.take()->getError(), Error::Success);
    const NodePtr first = lastSnapshotOf(backup);
    EXPECT_EQ(first->getName(), "Docs - 2024_03_29 12_00_00");
    EXPECT_EQ(first->getStatus(), Error::Success);
    EXPECT_EQ(first->getFileCount(), 3);
    EXPECT_EQ(first->getFolderCount(), 3);
    EXPECT_TRUE(restores(first, tree));

    const int uploads = service.count("upload");
    const Handle second = snapshotOfNextDay();
    EXPECT_EQ(service.count("upload"), uploads);

    source.write("letter.txt", tree["letter.txt"] = "Dear Carol");
    const Handle third = snapshotOfNextDay();
    EXPECT_EQ(service.count("upload"), uploads + 1);

    // The content that the first snapshot brought outlives it.
    awaitDeletion(first->getHandle());
    EXPECT_THAT(snapshotsOf(backup), ElementsAre(second, third));
    EXPECT_TRUE(restores(lastSnapshotOf(backup), tree));
}

TEST_F(BackupRun, KeepsTheLastGoodSnapshotThroughFailedRuns) {
    const Handle backup = createBackup("Docs", dailyAtNoon, 1);
    const Handle good = snapshotOfNextDay();

    source.write("locked.txt", "secret");
    disk->fail(FaultyDisk::Operation::Open, "locked.txt");
    const Handle unreadable = snapshotOfNextDay(Error::InputOutput);
    EXPECT_EQ(lastSnapshotOf(backup)->getStatus(), Error::InputOutput);
    EXPECT_EQ(lastSnapshotOf(backup)->getTransferErrorCount(), 1);
    disk->mend();

    service.setQuota(alice.account, 1);
    const Handle overQuota = snapshotOfNextDay(Error::QuotaExceeded);
    EXPECT_EQ(lastSnapshotOf(backup)->getStatus(), Error::QuotaExceeded);
    awaitDeletion(unreadable);
    EXPECT_THAT(snapshotsOf(backup), ElementsAre(good, overQuota));

    service.setQuota(alice.account, 1'000'000'000);
    const Handle better = snapshotOfNextDay();
    awaitDeletion(good);
    awaitDeletion(overQuota);
    EXPECT_THAT(snapshotsOf(backup), ElementsAre(better));
}

TEST_F(BackupRun, KeepsTheRealSnapshotsWhileTheFolderIsEmpty) {
    const Handle backup = createBackup("Docs", dailyAtNoon, 2);
    const Handle first = snapshotOfNextDay();
    const Handle second = snapshotOfNextDay();

    // As when the folder is the mount point of a disk that is not mounted.
    for (const auto& entry : std::filesystem::directory_iterator(source.path()))
        std::filesystem::remove_all(entry.path());
    const Handle empty = snapshotOfNextDay();
    const Handle emptyAgain = snapshotOfNextDay();
    EXPECT_EQ(client.events.take(EventType::NodeDeleted)->getNodeHandle(), empty);
    EXPECT_THAT(snapshotsOf(backup), ElementsAre(first, second, emptyAgain));
    EXPECT_EQ(lastSnapshotOf(backup)->getFileCount(), 0);

    // Once the disk is back, the limit counts what holds files.
    writeTree(source.path(), tree);
    const Handle third = snapshotOfNextDay();
    awaitDeletion(first);
    awaitDeletion(emptyAgain);
    EXPECT_THAT(snapshotsOf(backup), ElementsAre(second, third));
    EXPECT_TRUE(restores(lastSnapshotOf(backup), tree));
}

TEST_F(BackupRun, RunsOneAtATimeAndMarksACancelledRun) {
    const Handle backup = createBackup("Docs");
    startStuckRun();
    const int32_t stuck = runs.lastId;
    EXPECT_EQ(runNextDay()->getError(), Error::ServerBusy);

    // A run that fails for another reason must not pass for the end of the one under way.
    disk->fail(FaultyDisk::Operation::Stat);
    EXPECT_EQ(runNextDay()->getError(), Error::NotFound);
    disk->mend();
    EXPECT_EQ(runNextDay()->getError(), Error::ServerBusy);

    client.ok(&Corvane::cancelTransfer, stuck);
    EXPECT_EQ(runs.finished.take()->getError(), Error::Cancelled);
    client.events.take(EventType::NodeRenamed);
    EXPECT_EQ(lastSnapshotOf(backup)->getStatus(), Error::Cancelled);

    service.clearFaults();
    snapshotOfNextDay();
}

TEST_F(BackupRun, LeavesAKilledRunIncompleteAndTheGoodSnapshotAlone) {
    const Handle backup = createBackup("Docs", dailyAtNoon, 1);
    const NodePtr good = runNextDay()->getNode();
    startStuckRun();

    // With the service gone, the client can say no last word.
    service.stop();
    client.close();
    service.clearFaults();
    service.start();
    const NodePtr killed = lastSnapshotOf(backup);
    EXPECT_EQ(killed->getStatus(), Error::Incomplete);

    client.restart();
    client.ok(&Corvane::selectDevice, device);
    client.ok(&Corvane::authorizeBackup, backup);
    disk->fail(FaultyDisk::Operation::Scan);
    clock->advance(24h);
    awaitDeletion(killed->getHandle());
    EXPECT_EQ(snapshotsOf(backup).front(), good->getHandle());
    EXPECT_TRUE(restores(good, tree));
}

TEST_F(BackupRun, ListsTheLastSnapshots) {
    const Handle docs = createBackup("Docs");
    const Handles made{snapshotOfNextDay(), snapshotOfNextDay(), snapshotOfNextDay()};
    const auto lastOfDocs = [&](int32_t count) {
        return handlesOf(client.ok(&Corvane::getLastSnapshotsByBackup, docs, count));
    };
    EXPECT_EQ(snapshotsOf(docs), made);
    EXPECT_THAT(lastOfDocs(2), ElementsAre(made[2], made[1]));
    EXPECT_THAT(lastOfDocs(-1), ElementsAre(made[2], made[1], made[0]));

    registerDevice("Desktop");
    createBackup("Idle", dailyAtNoon, 0, BackupStatus::Disabled);
    createBackup("Photos");
    const Handle photos = snapshotOfNextDay();
    EXPECT_THAT(handlesOf(client.ok(&Corvane::getLastSnapshots)), ElementsAre(photos));
    EXPECT_THAT(handlesOf(client.ok(&Corvane::getLastSnapshotsByDevice, device)), ElementsAre(made[2]));
    EXPECT_THAT(handlesOf(client.ok(&Corvane::getLastSnapshotsByAccount)),
                UnorderedElementsAre(photos, made[2]));

    client.ok(&Corvane::renameDevice, device, "Old laptop");
    EXPECT_EQ(client.ok(&Corvane::getSnapshots, docs)->getNodes()->at(0)->getDevice(), "Old laptop");
}

TEST_F(BackupRun, RunsAgainAfterItsSessionEndedInTheMiddleOfARun) {
    const Handle backup = createBackup("Docs");
    startStuckRun();
    client.resume(client.session);
    EXPECT_EQ(runs.finished.take()->getError(), Error::Cancelled);
    EXPECT_NE(lastSnapshotOf(backup)->getStatus(), Error::Success);

    service.clearFaults();
    client.ok(&Corvane::selectDevice, device);
    client.ok(&Corvane::authorizeBackup, backup);
    snapshotOfNextDay();
}

TEST_F(BackupRun, AReadOnlyUserRestoresSnapshotsAndChangesNoBackup) {
    const Handle backup = createBackup("Docs");
    const Handle snapshot = snapshotOfNextDay();
    Client& reader = join(client, bob, AccessLevel::ReadOnly);

    reader.ok(&Corvane::selectDevice, device);
    const TempFolder target;
    reader.ok(&Corvane::download, snapshot, target / "restored");
    EXPECT_TRUE(holdsTree(target / "restored", tree));
    const std::vector<Error> writes = {
        reader.error(&Corvane::registerDevice, "No"),
        reader.error(&Corvane::deleteDevice, device),
        reader.error(&Corvane::createBackup, "No", 0, dailyAtNoon, "/", 0, BackupStatus::Pending),
        reader.error(&Corvane::authorizeBackup, backup),
        reader.error(&Corvane::changeBackupPath, backup, "/"),
        reader.error(&Corvane::changeBackupStatus, backup, BackupStatus::Pending),
        reader.error(&Corvane::deleteBackup, backup),
        reader.error(&Corvane::deleteNode, snapshot),
    };
    EXPECT_THAT(writes, testing::Each(Error::Forbidden));
}

} // namespace
} // namespace corvane::test
