#include "login/login_manager.h"
#include "sync_test.h"

#include <QSignalSpy>

#include <sys/mount.h>

namespace corvane::test {
namespace {

using service::Fault;

const LocalTree original{{"a.txt", "a"}, {"sub/b.txt", "b"}};

struct Resync : SyncTest {
    Resync() {
        startSync(original);
        copy = registered();
    }

    void expectUnflagged() {
        waitUntil([&] { return !client.ok(&Corvane::getNode, copy)->getNode()->isSynced(); },
                  "the flag to go");
    }

    Handle copy = 0;
};

TEST_F(Resync, ChangesMadeWhileTheProgramWasStoppedArrive) {
    reopen();
    write("live.txt", "live");
    expectMirrored();
    quit();

    // Back to the content whose hash was stored at first, which the cloud copy no longer has.
    fs::remove(work / "live.txt");
    reopen();
    waitForHash();
    expectWhole(registered(), original);
    quit();

    write("sub/b.txt", "B");
    fs::rename(work / "a.txt", work / "c.txt");
    reopen();
    expectMirrored();
    expectStored(root, {"Work"});
    EXPECT_TRUE(childrenOf(root).front()->isSynced());
    EXPECT_EQ(SyncRegistry::paths(), QStringList{workPath});
}

TEST_F(Resync, AnUnchangedFolderIsLeftAloneAndTheCleanResyncComesAfterHalfAnHour) {
    cloud().onHashCalculated(workPath, storedHash(), true);
    cloud().onHashCalculated(workPath, {}, true);
    write("c.txt", "c");
    expectMirrored();
    EXPECT_EQ(registered(), copy);

    for (int tick = 0; tick < 1800; ++tick)
        cloud().processNextEvent();
    waitForHash();
    EXPECT_NE(registered(), copy);
}

TEST_F(Resync, AFailureAtAnyStepKeepsTheOldCopyAndIsTriedAgain) {
    quit();
    write("c.txt", "c");
    fs::create_symlink(local / "nowhere", work / "unreadable");
    reopen();
    window->waitForError("The folder Work could not be fully synchronized");
    expectWhole(copy, original);
    fs::remove(work / "unreadable");

    // Flagging the new copy, setting the old one aside and renaming the new one are one command.
    for (int passes = 0; passes < 3; ++passes) {
        SCOPED_TRACE(passes);
        const auto failAfter = [&](int renames) {
            if (renames == passes)
                service.failCommand("RENM", Error::Forbidden);
        };
        int renames = 0;
        EventListener counter([&](const EventPtr& event) {
            if (event->getType() == EventType::NodeRenamed)
                failAfter(++renames);
        });
        failAfter(0);
        Manager::getSdk()->addEventListener(&counter);
        cloud().doCleanResync();
        window->waitForError("The folder Work could not be fully synchronized");
        Manager::getSdk()->removeEventListener(&counter);
        expectWhole(copy, original);
        EXPECT_EQ(registered(), copy);
        EXPECT_EQ(storedHash(), "");
    }

    cloud().doCleanResync();
    waitForHash();
    expectWhole(registered(), readTree(work));
}

TEST_F(Resync, BeingKilledHalfWayLeavesTheOldCopyInSight) {
    quit();
    write("large.bin", noise(3'000'000));
    service.addFault(
        {.kind = Fault::Kind::Delay, .endpoint = "upload", .delay = patience, .times = service::always});
    const int uploads = service.count("upload");
    reopen();
    waitUntil([&] { return service.count("upload") > uploads; });
    quit();
    service.clearFaults();
    EXPECT_EQ(client.ok(&Corvane::getNodeByPath, "/Work")->getNode()->getHandle(), copy);
    EXPECT_EQ(cloudTree(copy), original);

    reopen();
    waitForHash();
    expectWhole(registered(), readTree(work));
}

TEST_F(Resync, ASwapThatWasCutShortIsCompleted) {
    for (const bool wasRegistered : {false, true}) {
        SCOPED_TRACE(wasRegistered);
        const Handle old = registered();
        client.ok(&Corvane::renameNode, old, "CRV_OLD_SYNC_Work");
        const Handle replacement = client.ok(&Corvane::upload, work.native(), root)->getNode()->getHandle();
        SyncRegistry::storeSwap(workPath, {old, replacement});
        SyncRegistry::removeHash(workPath);
        if (wasRegistered)
            cloud().sync.registry.add(workPath, replacement);
        reopen();
        waitForHash();
        expectWhole(registered(), original);
    }
}

TEST_F(Resync, AFolderThatVanishesLeavesItsCloudCopyWhole) {
    fs::remove_all(work);
    waitUntil([&] { return storedHash().isEmpty(); });
    waitUntil([&] { return cloud().getNextSyncEvents().isEmpty(); });
    expectWhole(copy, original);

    // Made again, without its content.
    fs::create_directory(work);
    reopen();
    waitUntil([&] { return cloud().sync.isIntact(workPath); });
    cloud().onHashCalculated(workPath, "another hash", true);
    waitUntil([&] { return !cloud().getNextSyncEventDate().startsWith("30"); }, "an idle tick");
    expectWhole(copy, original);
    EXPECT_TRUE(cloud().isWatchedFolder(workPath));

    quit();
    fs::remove(work);
    reopen();
    EXPECT_EQ(SyncRegistry::paths(), QStringList());
    EXPECT_EQ(registered(), 0);
    expectWhole(copy, original);
}

TEST_F(Resync, WhatLiesAtTheMountPointOfAnAbsentDiskIsNotTheFolder) {
    const QString diskKey = keyForPath("CRV_SYNC_DISK_", workPath);
    const QVariant mountPoint = Manager::getSetting(diskKey);
    quit();
    store(diskKey, toQString(work.native()));
    fs::remove_all(work);
    write("stray.txt", "stray");
    reopen();
    EXPECT_FALSE(cloud().sync.isIntact(workPath));
    EXPECT_TRUE(cloud().isWatchedFolder(workPath));
    expectWhole(copy, original);

    store(diskKey, mountPoint);
    cloud().doCleanResync();
    expectMirrored();
}

TEST_F(Resync, ADiskThatIsUnmountedBelowTheFolderStaysInTheCloud) {
    const fs::path disk = work / "my disk";
    fs::create_directory(disk);
    if (mount("none", disk.c_str(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "Mounting needs privileges; run this under unshare -rm";
    write("my disk/photo", "photo");
    const LocalTree whole = readTree(work);
    cloud().doCleanResync();
    waitUntil([&] { return registered() != copy; });
    copy = registered();

    ASSERT_EQ(umount2(disk.c_str(), MNT_DETACH), 0);
    cloud().doCleanResync();
    window->waitForError("one of its disks is not mounted");
    cloud().syncFolder(workPath);
    window->waitForError("one of its disks is not mounted");
    EXPECT_FALSE(cloud().sync.isIntact(workPath));
    EXPECT_EQ(cloudTree(copy), whole);
}

TEST_F(Resync, DeletingAFolderAboveItInThePanelEndsTheSyncFirst) {
    cloud().deleteLocalNode(toQString(local.path().native()), Utils::FOLDER);
    EXPECT_EQ(registered(), 0);
    window->waitForMessage("Nodes have been deleted successfully");
    expectUnflagged();
    expectWhole(copy, original);
}

TEST_F(Resync, AnUnsyncThatFailsChangesNothingAndTwoAtOnceClearTheFlagOnce) {
    service.failCommand("RENM", Error::Forbidden);
    cloud().unsyncFolder(workPath);
    window->waitForError("You do not have permission to sync/unsync this folder");
    write("c.txt", "c");
    expectMirrored();

    const int before = service.count("RENM");
    cloud().unsyncFolder(workPath);
    cloud().unsyncFolderById(toDecimal(copy));
    window->waitForMessage("Folder unsynchronized successfully");
    expectUnflagged();
    EXPECT_EQ(service.count("RENM"), before + 1);
    EXPECT_EQ(Manager::settings().allKeys().filter("CRV_SYNC_"), QStringList());
}

TEST_F(Resync, SigningOutEndsTheSync) {
    window->manager<LoginManager>().logout();
    window->waitForMessage("Logout successfully");
    expectUnflagged();
    EXPECT_FALSE(cloud().sync.isIntact(workPath));
    expectWhole(copy, original);
}

TEST_F(Resync, AFolderInsideASynchronisedOneIsRegisteredBesideIt) {
    const QString inner = workPath + "sub/";
    cloud().syncFolder(inner);
    waitUntil([&] { return cloud().isWatchedFolder(inner); });
    EXPECT_EQ(registered(), copy);
    const Handle innerCopy = cloud().getSyncFolderHandleByPath(inner + "b.txt");
    EXPECT_NE(innerCopy, copy);
    EXPECT_EQ(cloud().getSyncFolderHandleByPath(workPath + "subtle.txt"), copy);
    EXPECT_EQ(cloud().getSyncFolderHandleStringByPath("/elsewhere"), "0");

    write("sub/c.txt", "c");
    expectMirrored();
    expectStored(innerCopy, {"b.txt", "c.txt"});

    QSignalSpy answers(&cloud(), &CloudManager::isWatchedNodeLoaded);
    const std::pair<Handle, int> cases[] = {{innerCopy, Utils::WATCHED_FOLDER},
                                            {childrenOf(innerCopy).front()->getHandle(), Utils::WATCHED_NODE},
                                            {root, Utils::UNWATCHED}};
    for (const auto& [node, expected] : cases) {
        cloud().isWatchedNode(toDecimal(node));
        waitUntil([&] { return !answers.isEmpty(); });
        EXPECT_EQ(answers.takeFirst().first().toInt(), expected);
    }
}

using FirstSync = SyncTest;

TEST_F(FirstSync, ThatLosesAFileIsRegisteredWithoutAHashAndTriedAgain) {
    writeTree(work, original);
    service.failCommand("UPLM", Error::QuotaExceeded);
    cloud().syncFolder(workPath);
    window->waitForError("Account storage exceeded");
    waitUntil([&] { return cloud().isWatchedFolder(workPath); });
    EXPECT_EQ(storedHash(), "");
    EXPECT_NE(cloudTree(registered()), original);

    cloud().doCleanResync();
    waitForHash();
    expectWhole(registered(), original);
}

TEST_F(FirstSync, NeverTakesOverAFolderOfTheSameName) {
    const Handle rival = makeFolder("Work");
    makeFile("theirs.txt", "theirs", rival);
    expectShown({"Work"});
    writeTree(work, original);
    cloud().syncFolder(workPath);
    window->waitForError("A folder with the same name already exists");
    EXPECT_FALSE(cloud().isWatchedFolder(workPath));
    expectWhole(rival, {{"theirs.txt", "theirs"}});

    cloud().syncFolder("file://server/share");
    window->waitForError("It is not allowed to sync a network folder");
}

} // namespace
} // namespace corvane::test
