#include "node_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Browse = NodeTest;

constexpr Handle unknown = 4711;

TEST_F(Browse, RootsComeOneByOneOrAllTogether) {
    const NodeListPtr roots = client.ok(&Corvane::getRootOfType9)->getNodes();
    ASSERT_EQ(roots->size(), 5);
    EXPECT_EQ(roots->at(2)->getHandle(), client.root(NodeType::RubbishRoot));
    EXPECT_EQ(client.ok(&Corvane::getRoot, NodeType::ContactRoot)->getNode()->getType(),
              NodeType::ContactRoot);
    EXPECT_EQ(client.ok(&Corvane::getRoot, NodeType::Secret)->getNode(), nullptr);
}

TEST_F(Browse, BadParametersAndUnknownNodesAreRefused) {
    EXPECT_EQ(client.error(&Corvane::getRoot, NodeType{10}), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getSortedChildren, root, SortOrder{7}), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getNodeByPath, "relative"), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getNodeByPath, "/missing/too"), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getNode, unknown), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getChildren, unknown), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getNodePath, unknown), Error::NotFound);
    EXPECT_EQ(signIn(bob).error(&Corvane::getNode, root), Error::NotFound);
    EXPECT_EQ(newClient().error(&Corvane::getNodes), Error::Forbidden);
}

TEST_F(Browse, AFolderIsFetchedOnceAndListedInTheOrderAsked) {
    const Handle top = makeFolders(root, {"top"});
    for (const char* name : {"b 10", "año", "b 9"})
        makeFolders(top, {name});

    Client& late = signIn(alice);
    const int fetched = service.count("GENM");
    EXPECT_THAT(list(late, top), ElementsAre("año", "b 9", "b 10"));
    EXPECT_THAT(namesOf(late.ok(&Corvane::getSortedChildrenMode2, top, SortOrder::AlphabeticalReversed)),
                ElementsAre("b 9", "b 10", "año"));
    EXPECT_THAT(namesOf(late.ok(&Corvane::getChildrenMode1, top)), IsEmpty());
    EXPECT_EQ(service.count("GENM"), fetched + 1);
}

TEST_F(Browse, AFailedFetchIsAnErrorAndNotAnEmptyFolder) {
    makeFolders(root, {"top", "inner"});
    Client& late = signIn(alice);
    const Handle top = find(late, "/top")->getHandle();

    service.failCommand("GENM", Error::ServerBusy);
    EXPECT_EQ(late.error(&Corvane::getChildren, top), Error::ServerBusy);
    EXPECT_THAT(list(late, top), ElementsAre("inner"));
}

TEST_F(Browse, ADeepNodeIsFetchedByHandleOrByPath) {
    const Handle deep = makeFolders(root, {"a", "b", "c", "d"});

    Client& byHandle = signIn(alice);
    EXPECT_EQ(byHandle.ok(&Corvane::getNode, deep)->getNode()->getName(), "d");
    EXPECT_EQ(byHandle.ok(&Corvane::getNodePath, deep)->getText(), "/a/b/c/d");

    Client& byPath = signIn(alice);
    const int fetched = service.count("GENM");
    EXPECT_EQ(find(byPath, "/a/b/c/d")->getHandle(), deep);
    EXPECT_EQ(find(byPath, "/a/b/c")->getName(), "c");
    EXPECT_EQ(service.count("GENM"), fetched + 1);
}

TEST_F(Browse, ARestartedClientAnswersFromItsCacheAndCatchesUp) {
    const Handle inner = makeFolders(root, {"top", "inner"});
    catchUp();
    watcher.close();
    client.ok(&Corvane::renameNode, inner, "renamed");

    const int fetched = service.count("GENM");
    watcher.restart();
    EXPECT_THAT(list(watcher, find(watcher, "/top")->getHandle()), ElementsAre("renamed"));
    EXPECT_EQ(service.count("GENM"), fetched);
}

TEST_F(Browse, LoadingAgainOrAFullReloadLosesNothing) {
    const Handle top = makeFolders(root, {"top"});
    makeFolders(top, {"inner"});
    client.ok(&Corvane::getNodes);
    EXPECT_THAT(list(client, top), ElementsAre("inner"));
    catchUp();
    watcher.close();
    makeFolders(root, {"second"});
    client.close();

    service.forceFullReload(service::always);
    watcher.restart();
    watcher.events.take(EventType::ReloadFinished);
    service.clearFaults();
    EXPECT_THAT(list(watcher, root), ElementsAre("second", "top"));
    EXPECT_THAT(list(watcher, top), ElementsAre("inner"));
}

} // namespace
} // namespace corvane::test
