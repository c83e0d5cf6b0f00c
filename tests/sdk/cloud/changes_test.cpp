#include "cloud_fixture.h"

namespace corvane::test {
namespace {

enum class Held { InCacheOnly, InBoth, InMemoryOnly };

/// The tree /a/b/file and /c. A change must come out the same wherever its nodes are held.
class TreeChangeTest : public CloudFixture, public testing::WithParamInterface<Held> {
protected:
    void SetUp() override {
        if (!hasCache())
            folder.write("cache", "a file where the folder should be");
        signUp();
        a = addFolder(drive, "a");
        b = addFolder(a, "b");
        file = addFile(b, "file");
        c = addFolder(drive, "c");
        if (GetParam() == Held::InBoth)
            treeBelow(drive);
    }

    bool hasCache() const { return GetParam() != Held::InMemoryOnly; }

    std::string treeBelow(Handle top) {
        const auto nodes = call<NodeListPtr>([&](auto done) { cloud.getSubtree(top, nullptr, done); });
        std::set<std::string> paths;
        for (const auto& node : *nodes)
            paths.insert(pathOf(node->getHandle()).substr(pathOf(top).size()));
        return fmt::format("{}", fmt::join(paths, " "));
    }

    /// Now, and as the cache has it.
    void expectDrive(const std::string& tree) {
        EXPECT_EQ(treeBelow(drive), tree);
        if (!hasCache())
            return;
        const auto count = std::ranges::count(tree, ' ') + 1;
        EXPECT_EQ(query("SELECT count(*) FROM nodes WHERE parent != 0"), std::to_string(count));
        restart();
        EXPECT_EQ(treeBelow(drive), tree);
    }

    Handle a = 0, b = 0, c = 0, file = 0;
};

INSTANTIATE_TEST_SUITE_P(Cloud, TreeChangeTest,
                         testing::Values(Held::InCacheOnly, Held::InBoth, Held::InMemoryOnly));

TEST_P(TreeChangeTest, MovesAFolderWithItsContents) {
    const auto unlisted = addFolder(c, "new");
    EXPECT_EQ(move(b, unlisted)->getDepth(), 3);
    addFile(b, "later");
    EXPECT_FALSE(move(drive, c));
    expectDrive("a c c/new c/new/b c/new/b/file c/new/b/later");
}

TEST_P(TreeChangeTest, RemovesASubtreeButNoFixedRoot) {
    for (const auto handle : {a, drive, Handle{4242}})
        call<>([&](auto done) { cloud.removeNode(handle, done); });
    EXPECT_FALSE(find(b));
    EXPECT_FALSE(find(file));
    expectDrive("c");
}

TEST_P(TreeChangeTest, ANodeMovedOutOfSightLeavesTheModel) {
    EXPECT_FALSE(move(b, 4242));
    EXPECT_FALSE(find(file));
    expectDrive("a c");
}

TEST_P(TreeChangeTest, AFolderMovedIntoASecretSpaceLeavesTheCache) {
    const auto secret = openSpace(NodeType::Secret, "vault");
    move(a, secret);
    addFile(b, "later");
    EXPECT_EQ(treeBelow(secret), "a a/b a/b/file a/b/later");
    expectDrive("c");
}

TEST_P(TreeChangeTest, AFolderMovedOutOfASecretSpaceOutlastsIt) {
    const auto secret = openSpace(NodeType::Secret, "vault");
    const auto hidden = addFolder(secret, "hidden");
    addFile(hidden, "plan");
    move(hidden, c);
    call<>([&](auto done) { cloud.closeSecret(secret, done); });
    expectDrive("a a/b a/b/file c c/hidden c/hidden/plan");
}

TEST_P(TreeChangeTest, ANewVersionKeepsTheChildrenAndTheFullFlag) {
    const auto full = std::make_shared<MutableNodeData>(*find(b));
    const auto renamed = std::make_shared<MutableNodeData>(*full);
    full->setFull(true);
    renamed->setName("renamed");
    call<MutableNodePtr>([&](auto done) {
        cloud.updateNode(full, {});
        cloud.updateNode(renamed, {});
        cloud.changeNodeMetadata(b, Bytes(NodeData::metadataEntrySize, 7), done);
    });
    expectDrive("a a/renamed a/renamed/file c");
    EXPECT_TRUE(find(b)->isFull());
    EXPECT_TRUE(find(b)->hasMetadata(7));
}

TEST_P(TreeChangeTest, ChangesDuringAListingAreNotLost) {
    const auto added = encrypt({draft(NodeType::File, b, "added")});
    call<NodeListPtr>([&](auto done) {
        cloud.getAllChildren(drive, {});
        cloud.getAllChildren(a, {});
        cloud.getAllChildren(b, {});
        cloud.removeNode(file, {});
        cloud.addNodes(added, done, true);
    });
    expectDrive("a a/b a/b/added c");
}

TEST_P(TreeChangeTest, LeavesOutOrphansAndKeepsWhatDoesNotDecrypt) {
    const auto nodes = encrypt({draft(NodeType::File, c, "one"), draft(NodeType::File, c, "orphan"),
                                draft(NodeType::File, c, "garbled"), draft(NodeType::File, c, "two")});
    nodes->at(1)->setParentHandle(4242);
    nodes->at(2)->setEncryptedAttributes(Bytes(64, 1));
    EXPECT_EQ(namesOf(store(nodes)), "one Unknown file name two");
    EXPECT_EQ(namesOf(children(c)), "one two Unknown file name");
    EXPECT_EQ(namesOf(store(nullptr)), "");
}

TEST_P(TreeChangeTest, AFolderMovedBelowItselfHangsNoWalk) {
    const bool moved = move(a, b) != nullptr;
    EXPECT_EQ(pathOf(file), moved ? "" : "/a/b/file");
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getSubtree(a, nullptr, done); })), "b file");
    call<>([&](auto done) { cloud.removeNode(a, done); });
    expectDrive("c");
}

TEST_F(CloudTest, StoresAListThatSpansManyChunks) {
    NodeList nodes;
    for (int i = 0; i < 10; ++i)
        nodes.push_back(draft(NodeType::Folder, drive, "folder"));
    for (int i = 0; i < 5000; ++i)
        nodes.push_back(draft(NodeType::File, nodes[i % 10]->getHandle(), std::to_string(i)));
    EXPECT_EQ(namesOf(store(encrypt(nodes))), namesOf(std::make_shared<NodeList>(nodes)));
    restart();
    EXPECT_EQ(children(nodes[9]->getHandle())->size(), 500);
}

TEST_F(CloudTest, ClosesSpacesWithTheirContentsAndKeys) {
    const auto secret = openSpace(NodeType::Secret, "vault");
    const auto shared = openSpace(NodeType::SharedDrive, "team");
    const auto secretFile = addFile(secret, "plan");
    const auto sharedFile = addFile(shared, "minutes");
    EXPECT_EQ(namesOf(cloud.getOpenSecrets()), "vault");
    EXPECT_EQ(query("SELECT name FROM nodes WHERE id >= 100"), "team\nminutes");
    EXPECT_EQ(query("SELECT type FROM filesystem WHERE type IN (6, 8)"), "8");

    const auto unnamed = std::make_shared<MutableNodeData>(*find(shared));
    unnamed->setName(std::nullopt);
    call<MutableNodePtr>([&](auto done) { cloud.updateNode(unnamed, done); });
    EXPECT_EQ(namesOf(cloud.getSharedDrives()), "team");

    call<>([&](auto done) { cloud.closeSecret(shared, done); });
    EXPECT_TRUE(find(sharedFile));
    for (int repeat = 0; repeat < 2; ++repeat) {
        call<>([&](auto done) { cloud.closeSecret(secret, done); });
        call<>([&](auto done) { cloud.closeSharedDrive(shared, done); });
    }
    EXPECT_FALSE(cloud.getOpenSecret(secret) || cloud.getSharedDrive(shared));
    EXPECT_FALSE(find(secretFile) || find(sharedFile));
    EXPECT_FALSE(cloud.findFilesystem(filesystemStartedBy(secret)));
    EXPECT_EQ(query("SELECT count(*) FROM nodes UNION ALL SELECT count(*) FROM filesystem"), "6\n6");
}

} // namespace
} // namespace corvane::test
