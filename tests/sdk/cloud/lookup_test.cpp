#include "cloud_fixture.h"

namespace corvane::test {
namespace {

TEST_F(CloudTest, PathsLeadToTheirNodesAndBack) {
    const auto secret = openSpace(NodeType::Secret, "vault");
    const auto shared = openSpace(NodeType::SharedDrive, "team");
    const std::pair<Handle, std::string> cases[] = {
        {drive, "/"},
        {addFile(addFolder(drive, "a"), "b"), "/a/b"},
        {rootOf(NodeType::RubbishRoot), "//bin/"},
        {addFile(rootOf(NodeType::RubbishRoot), "old"), "//bin/old"},
        {add(NodeType::Device, rootOf(NodeType::BackupRoot), "pc"), "//bak/pc"},
        {rootOf(NodeType::RegisterRoot), "//reg/"},
        {rootOf(NodeType::SharedRoot), "//shd/"},
        {rootOf(NodeType::ContactRoot), "//cnt/"},
        {secret, "//sec/" + handleToText(secret) + "/"},
        {addFile(secret, "c"), "//sec/" + handleToText(secret) + "/c"},
        {addFile(shared, "d"), "//shdd/" + handleToText(shared) + "/d"},
    };
    for (const auto& [handle, path] : cases) {
        EXPECT_EQ(pathOf(handle), path);
        const auto [node, rest] =
            call<NodePtr, std::string>([&](auto done) { cloud.getNodeByPath(path, done); });
        ASSERT_TRUE(node) << path;
        EXPECT_EQ(node->getHandle(), handle);
        EXPECT_EQ(rest, "");
    }
    EXPECT_EQ(pathOf(4242), "");
}

TEST_F(CloudTest, ResolvesAPathAsFarAsItCan) {
    const auto a = addFolder(drive, "a");
    const auto b = addFolder(a, "b");
    const auto secret = openSpace(NodeType::Secret, "vault");
    const std::tuple<std::string, Handle, std::string> cases[] = {
        {"/a/b//", b, ""},
        {"/a/x/y", a, "x/y"},
        {"/a//b", a, "/b"},
        {"/A", drive, "A"},
        {"", 0, ""},
        {"a", 0, ""},
        {"//", 0, ""},
        {"//bin", 0, ""},
        {"//sec//a", 0, ""},
        {"//sec/" + handleToText(secret), secret, ""},
        {"//shdd/" + handleToText(secret) + "/a", 0, ""},
    };
    for (const auto& [path, handle, remainder] : cases) {
        const auto [node, rest] =
            call<NodePtr, std::string>([&](auto done) { cloud.getNodeByPath(path, done); });
        EXPECT_EQ(node ? node->getHandle() : 0, handle) << path;
        EXPECT_EQ(rest, remainder) << path;
    }
    EXPECT_EQ(call<NodePtr>([&](auto done) { cloud.getNodeByRelativePath(drive, "a/b", done); })->getHandle(),
              b);
    EXPECT_FALSE(call<NodePtr>([&](auto done) { cloud.getNodeByRelativePath(drive, "a/x", done); }));
}

TEST_F(CloudTest, ANameStandsForItsCurrentNode) {
    const auto top = addFolder(drive, "top");
    addFile(top, "f", 1);
    addFile(top, "f", 2);
    const auto current = addFile(top, "f", 2);
    const auto subfolder = addFolder(top, "sub");
    addFile(top, "sub", 9);
    const auto inner = addFile(subfolder, "inner");

    const auto byName = call<NodesByNamePtr>([&](auto done) { cloud.getChildrenByName(top, done); });
    for (const auto& [name, handle] : {std::pair{"f", current}, {"sub", subfolder}}) {
        EXPECT_EQ(call<NodePtr>([&](auto done) { cloud.getNodeByName(top, name, done); })->getHandle(),
                  handle);
        EXPECT_EQ(byName->at(name)->getHandle(), handle);
    }

    const auto copy = call<NodeListPtr>([&](auto done) { cloud.createCopyNodeList(top, 55, done); });
    EXPECT_EQ(namesOf(copy), "top sub f inner");
    EXPECT_EQ(copy->at(2)->getHandle(), current);
    EXPECT_EQ(copy->at(0)->getParentHandle(), 55);
    EXPECT_FALSE(copy->at(0)->getKey());
    EXPECT_TRUE(find(top)->getKey());

    EXPECT_TRUE(
        call<NodeListPtr>([&](auto done) { cloud.createCopyNodeList(inner, 55, done); })->at(0)->getKey());
    const auto share =
        call<NodeListPtr>([&](auto done) { cloud.createShareNodeList(inner, 55, done); })->at(0);
    EXPECT_EQ(share->getType(), NodeType::Share);
    EXPECT_FALSE(share->getKey());
    EXPECT_FALSE(call<NodeListPtr>([&](auto done) { cloud.createCopyNodeList(4242, 55, done); }));
}

TEST_F(CloudTest, TellsWhatLiesBelowWhat) {
    const auto a = addFolder(drive, "a");
    const auto file = addFile(addFolder(a, "b"), "c");
    restart();
    const auto isDescendant = [&](Handle ancestor, Handle node) {
        return call<bool, bool>([&](auto done) { cloud.isDescendant(ancestor, node, done); });
    };
    EXPECT_EQ(isDescendant(a, file), std::tuple(true, true));
    EXPECT_EQ(isDescendant(4242, 4242), std::tuple(true, true));
    EXPECT_EQ(isDescendant(file, a), std::tuple(true, false));
    EXPECT_EQ(isDescendant(a, 4242), std::tuple(false, false));
}

TEST_F(CloudTest, FindsTheNewestNodeOfTheSameContentOutsideSecretSpaces) {
    addFile(drive, "same", 1);
    const auto newest = addFile(addFolder(drive, "a"), "same", 3);
    addFile(drive, "same", 2);
    addFile(openSpace(NodeType::Secret, "vault"), "same", 4);
    const Bytes hash{'s', 'a', 'm', 'e'};
    EXPECT_EQ(call<NodeListPtr>([&](auto done) { cloud.getNodesByFullHash(hash, done); })->size(), 3);
    EXPECT_EQ(call<NodePtr>([&](auto done) { cloud.getIdenticalNode(hash, 4, done); })->getHandle(), newest);
    EXPECT_FALSE(call<NodePtr>([&](auto done) { cloud.getIdenticalNode(hash, 5, done); }));

    const auto large = draft(NodeType::File, drive, "large");
    large->setSparseHash(hash);
    large->setModificationTime(50);
    store(encrypt({large}));
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getNodesBySparseHash(hash, done); })),
              "large");
    EXPECT_TRUE(call<NodePtr>([&](auto done) { cloud.getSimilarNode(hash, 5, 50, done); }));
    EXPECT_FALSE(call<NodePtr>([&](auto done) { cloud.getSimilarNode(hash, 5, 51, done); }));
}

TEST_F(CloudTest, GathersRecordsAndDatesEachBoxByItsNewest) {
    const auto received = [&] {
        return call<NodeListPtr>([&](auto done) { cloud.getReceivedRecords(done, SortOrder::CreationTime); });
    };
    EXPECT_EQ(namesOf(received()), "");

    const auto inbox = add(NodeType::Inbox, rootOf(NodeType::RegisterRoot), "in");
    store(encrypt({draft(NodeType::Record, inbox, "r3", 30), draft(NodeType::Record, inbox, "r1", 10)}));
    add(NodeType::Record, add(NodeType::Inbox, rootOf(NodeType::RegisterRoot), "other"), "r2", 20);
    const auto contact = add(NodeType::Contact, rootOf(NodeType::ContactRoot), "ana");
    const auto sent = add(NodeType::Record, add(NodeType::Outbox, contact, "out"), "sent");
    restart();

    EXPECT_EQ(namesOf(received()), "r1 r2 r3");
    EXPECT_TRUE(received()->front()->isExternal());
    EXPECT_FALSE(find(sent)->isExternal());
    EXPECT_EQ(find(inbox)->getCreationTime(), 30);
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getOutboxes(done, SortOrder::None); })),
              "out");
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getSentRecords(done, SortOrder::None); })),
              "sent");

    call<>([&](auto done) { cloud.truncate(done); });
    EXPECT_EQ(namesOf(received()), "null");
}

TEST_F(CloudTest, WalksADeepChainInMemoryWithoutRecursion) {
    constexpr std::size_t depth = 20'000;
    const auto secret = openSpace(NodeType::Secret, "vault");
    NodeList chain;
    for (Handle parent = secret; chain.size() < depth; parent = chain.back()->getHandle())
        chain.push_back(draft(NodeType::Folder, parent, "d"));
    ASSERT_EQ(store(encrypt(chain))->size(), depth);

    const auto path = pathOf(chain.back()->getHandle());
    const auto [node, rest] = call<NodePtr, std::string>([&](auto done) { cloud.getNodeByPath(path, done); });
    EXPECT_EQ(node->getHandle(), chain.back()->getHandle());
    EXPECT_EQ(call<NodeListPtr>([&](auto done) { cloud.getSubtree(secret, nullptr, done); })->size(), depth);
    call<>([&](auto done) { cloud.closeSecret(secret, done); });
    EXPECT_FALSE(find(node->getHandle()));
}

TEST_F(CloudTest, NeverCallsBackFromInsideTheCall) {
    Completion<> done;
    mainLoop.run([&] {
        const auto returned = std::make_shared<bool>(false);
        cloud.getNodeById(drive, {});
        cloud.getNodeById(drive, [returned, done](auto) {
            EXPECT_TRUE(*returned);
            done();
        });
        *returned = true;
    });
    done.wait();
}

} // namespace
} // namespace corvane::test
