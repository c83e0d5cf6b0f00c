#include "cloud_fixture.h"

#include "cloud/cloud_cache.h"
#include "data/mutable_account_data.h"

namespace corvane::test {
namespace {

TEST(CloudCache, IsNamedAfterTheSession) {
    EXPECT_EQ(CloudCache::pathFor("/base", "abcdefghijkl"), "/base/cloud-v34-abcdefgh");
    EXPECT_EQ(CloudCache::pathFor("/base/", "abcde"), "/base/cloud-v34-abcde");
    EXPECT_EQ(CloudCache::pathFor("", "abcde"), "cloud-v34-abcde");
}

TEST_F(CloudTest, TheNextSessionGoesOnFromTheLastCommit) {
    const auto shared = openSpace(NodeType::SharedDrive, "team");
    openSpace(NodeType::Secret, "vault");
    const auto committed = encrypt({draft(NodeType::File, shared, "committed")});
    call<>([&](auto done) {
        cloud.beginTransaction();
        cloud.addNodes(committed, {}, true);
        cloud.setAccessLevel(AccessLevel::ReadOnly);
        cloud.endTransaction(41, done);
    });
    mainLoop.run([&] { cloud.beginTransaction(); });
    addFile(shared, "uncommitted");
    call<>([&](auto done) { cloud.reset(done); });
    EXPECT_EQ(cloud.getAccessLevel(), AccessLevel::ReadWrite);
    EXPECT_FALSE(cloud.getRootNode(NodeType::ContactRoot));

    initialize();
    EXPECT_TRUE(cloud.isInitialized());
    EXPECT_TRUE(call<bool>([&](auto done) { cloud.loadCache(done); }));
    EXPECT_FALSE(call<bool>([&](auto done) { cloud.loadCache(done); }));
    EXPECT_EQ(cloud.getAccountStatus(), 41);
    EXPECT_EQ(cloud.getAccessLevel(), AccessLevel::ReadOnly);
    EXPECT_EQ(namesOf(cloud.getRootNodes()),
              "Cloud Drive Backups Recycle Bin Electronic Register Shared Folders");
    EXPECT_EQ(namesOf(cloud.getSharedDrives()), "team");
    EXPECT_EQ(namesOf(cloud.getOpenSecrets()), "");
    EXPECT_EQ(namesOf(children(shared)), "committed");

    // The keys came back too, and so did the ability to begin.
    mainLoop.run([&] { cloud.beginTransaction(); });
    EXPECT_EQ(find(addFile(shared, "new"))->getName(), "new");
    EXPECT_EQ(query("SELECT count(*) FROM nodes WHERE name = 'new'"), "0");
}

TEST_F(CloudTest, TruncationKeepsTheAccountAndRemovalNothing) {
    const auto old = addFolder(drive, "old");
    restart();
    call<>([&](auto done) { cloud.truncate(done); });
    EXPECT_FALSE(find(old) || cloud.getCloudRoot() || cloud.findFilesystem(filesystemStartedBy(drive)));
    EXPECT_EQ(cloud.getAccountStatus(), 1);
    EXPECT_EQ(
        query("SELECT (SELECT count(*) FROM nodes), (SELECT count(*) FROM filesystem), id FROM account"),
        "0|0|77");

    call<>([&](auto done) { cloud.remove(done); });
    EXPECT_TRUE(std::filesystem::is_empty(folder / "cache"));
    initialize();
    EXPECT_FALSE(cloud.isInitialized());
}

TEST_F(CloudTest, WhatIsPendingWhenTheModelIsEmptiedEndsEmptyAndStoresNothing) {
    for (const auto empty : {&Cloud::truncate, &Cloud::reset, &Cloud::remove}) {
        const auto parent = addFolder(drive, "parent");
        const auto nodes = encrypt({draft(NodeType::File, parent, "late")});
        const auto root = std::make_shared<MutableNodeData>(*find(drive));
        const auto filesystem = std::make_shared<FilesystemData>();
        Completion<NodeListPtr> added, listed;
        Completion<MutableNodePtr> updated;
        Completion<bool> entered;
        Completion<> removed, committed;
        call<>([&](auto done) {
            cloud.addNodes(nodes, added, true);
            cloud.getAllChildren(parent, listed);
            cloud.updateNode(root, updated);
            cloud.addFilesystemUsingNodeKey(filesystem, accountKey, entered);
            cloud.removeNode(parent, removed);
            cloud.endTransaction(5, committed);
            (cloud.*empty)(done);
        });
        EXPECT_EQ(namesOf(added.wait()), "");
        EXPECT_FALSE(listed.wait());
        EXPECT_FALSE(updated.wait());
        EXPECT_FALSE(entered.wait());
        removed.wait();
        committed.wait();
        EXPECT_FALSE(cloud.getCloudRoot() || find(nodes->front()->getHandle()) || cloud.findFilesystem(0));
        signUp();
    }
}

TEST_F(CloudTest, ACacheThatMissedAWriteIsNotTrustedAgain) {
    restart();
    query("CREATE TRIGGER refuse BEFORE INSERT ON nodes BEGIN SELECT RAISE(FAIL, 'no room'); END");
    mainLoop.run([&] { cloud.beginTransaction(); });
    addFile(drive, "lost");
    EXPECT_EQ(namesOf(children(drive)), "null");
    call<>([&](auto done) { cloud.endTransaction(2, done); });
    call<>([&](auto done) { cloud.reset(done); });
    initialize();
    EXPECT_FALSE(cloud.isInitialized());
}

TEST_F(CloudTest, NewAccountInformationKeepsTheStatusAndLeavesEarlierRecordsAlone) {
    restart();
    const auto before = cloud.getAccountInfo();
    MutableAccountInfoData received;
    received.setHandle(account);
    received.setCrypto(SchemeId::Fast);
    cloud.setAccountInfo(received);
    EXPECT_EQ(cloud.getCryptoScheme(), SchemeId::Fast);
    EXPECT_EQ(cloud.getAccountStatus(), 1);
    EXPECT_EQ(before->getCrypto(), SchemeId::Default);
}

} // namespace
} // namespace corvane::test
