#include "action/node_rules.h"
#include "node_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Change = NodeTest;

TEST(NodeName, OnlyNineCharactersAndTheEmptyNameAreForbidden) {
    for (const char* name : {"a", ".", "..", " ", "año 1", "tab\t"})
        EXPECT_TRUE(isValidNodeName(name)) << name;
    for (const char* name : {"", "\\a", "a/", "a:b", "*", "?", "\"", "<", ">", "|"})
        EXPECT_FALSE(isValidNodeName(name)) << name;
}

TEST_F(Change, BothClientsHearOfEachChangeAndOnlyTheOtherAsExternal) {
    const Handle a = makeFolders(root, {"a"});
    const Handle b = makeFolders(root, {"b"});
    EXPECT_EQ(client.ok(&Corvane::renameNode, b, "c")->getNode()->getName(), "c");
    EXPECT_EQ(client.ok(&Corvane::moveNode, b, a)->getNode()->getParentHandle(), a);
    client.ok(&Corvane::deleteNodeByHandle, b);

    for (Client* each : {&client, &watcher}) {
        const EventPtr added = each->events.take(EventType::NodesAdded);
        EXPECT_EQ(added->getPath(), "/a");
        EXPECT_EQ(added->getNodes()->size(), 1);

        const EventPtr renamed = each->events.take(EventType::NodeRenamed);
        EXPECT_EQ(renamed->getPreviousNode()->getName(), "b");
        EXPECT_EQ(renamed->getName(), "c");

        const EventPtr moved = each->events.take(EventType::NodeMoved);
        EXPECT_EQ(moved->getPreviousNode()->getParentHandle(), root);
        EXPECT_EQ(moved->getPath(), "/a/c");

        const EventPtr deleted = each->events.take(EventType::NodeDeleted);
        EXPECT_EQ(deleted->getNodeHandle(), b);
        EXPECT_EQ(deleted->getPath(), "/a/c");

        for (const EventPtr& event : {added, renamed, moved, deleted})
            EXPECT_EQ(event->getFlag(), each == &watcher);
        EXPECT_EQ(each->events.count(EventType::NodeRenamed), 0);
        EXPECT_THAT(list(*each, root), ElementsAre("a"));
        EXPECT_THAT(list(*each, a), IsEmpty());
    }
}

TEST_F(Change, ATakenNameIsRefusedEvenInAFolderThatIsNotLoaded) {
    makeFolders(root, {"top", "taken"});
    Client& late = signIn(alice);
    const Handle top = find(late, "/top")->getHandle();
    EXPECT_EQ(late.error(&Corvane::createFolder, top, "taken"), Error::AlreadyExists);
    EXPECT_EQ(late.error(&Corvane::createFolder, top, "Taken"), Error::Success);
}

TEST_F(Change, WhatCannotBeDoneIsRefusedWithoutAsking) {
    const Handle a = makeFolders(root, {"a"});
    const Handle inner = makeFolders(a, {"b", "c"});
    const Handle backups = client.root(NodeType::BackupRoot);
    const int added = service.count("ADNM");

    EXPECT_EQ(client.error(&Corvane::createFolder, root, "a/b"), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::createFolder, 4711, "x"), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::createFolder, backups, "x"), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::renameNode, a, ""), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::renameNode, root, "x"), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::setNodeTag, a, NodeTag{6}), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::setNodeTag, root, NodeTag::Public), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::manageFolderSync, root), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::moveNode, a, a), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::moveNode, a, root), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::moveNode, a, inner), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::moveNode, a, 4711), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::copyNode, root, a), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::deleteNode, root), Error::Forbidden);
    EXPECT_EQ(service.count("ADNM"), added);
    EXPECT_EQ(service.count("RENM") + service.count("MONM") + service.count("DENM"), 0);
}

TEST_F(Change, ARefusalByTheServiceLeavesTheModelAsItWas) {
    const Handle a = makeFolders(root, {"a"});
    for (const char* command : {"ADNM", "RENM", "MONM", "DENM"})
        service.failCommand(command, Error::ServerBusy);
    EXPECT_EQ(client.error(&Corvane::createFolder, root, "b"), Error::ServerBusy);
    EXPECT_EQ(client.error(&Corvane::renameNode, a, "b"), Error::ServerBusy);
    EXPECT_EQ(client.error(&Corvane::deleteNode, a), Error::ServerBusy);
    EXPECT_EQ(client.error(&Corvane::deleteNodeByHandle, a), Error::ServerBusy);
    EXPECT_THAT(list(client, root), ElementsAre("a"));
}

TEST_F(Change, AFolderIsMadeOnceWhenTheAnswerIsLost) {
    service.addFault({.kind = service::Fault::Kind::DropAnswer, .command = "ADNM"});
    makeFolders(root, {"once"});
    EXPECT_EQ(service.count("ADNM"), 2);
    EXPECT_THAT(list(client, root), ElementsAre("once"));
    EXPECT_THAT(list(signIn(alice), root), ElementsAre("once"));
}

TEST_F(Change, TagAndSyncFlagSurviveEachOtherAndARename) {
    const Handle a = makeFolders(root, {"a"});
    client.ok(&Corvane::setNodeTag, a, NodeTag::Confidential);
    client.ok(&Corvane::manageFolderSync, a);
    client.ok(&Corvane::renameNode, a, "b");

    const NodePtr seen = find(signIn(alice), "/b");
    EXPECT_EQ(seen->getTag(), NodeTag::Confidential);
    EXPECT_TRUE(seen->isSynced());
    EXPECT_FALSE(client.ok(&Corvane::manageFolderSync, a)->getNode()->isSynced());
}

TEST_F(Change, AReadOnlyUserChangesNothing) {
    const Handle a = makeFolders(root, {"a"});
    Client& reader = join(client, bob, AccessLevel::ReadOnly);
    EXPECT_THAT(list(reader, root), ElementsAre("a"));
    EXPECT_EQ(reader.error(&Corvane::createFolder, root, "b"), Error::Forbidden);
    EXPECT_EQ(reader.error(&Corvane::deleteNode, a), Error::Forbidden);
    // The client lets this one pass, but the service cannot tell a tag from any other new attributes.
    EXPECT_EQ(reader.error(&Corvane::setNodeTag, a, NodeTag::Public), Error::Forbidden);
}

TEST_F(Change, AFolderGoesToTheBinComesBackAndGoesForGoodFromThere) {
    const Handle a = makeFolders(root, {"a"});
    const Handle b = makeFolders(a, {"b"});
    client.ok(&Corvane::deleteNode, a);
    makeFolders(a, {"made in the bin"});
    EXPECT_THAT(list(client, root), IsEmpty());
    EXPECT_EQ(find(signIn(alice), "//bin/a/b")->getHandle(), b);

    client.ok(&Corvane::moveNode, a, root);
    EXPECT_THAT(list(signIn(alice), a), ElementsAre("b", "made in the bin"));

    client.ok(&Corvane::deleteNode, a);
    client.ok(&Corvane::deleteNode, b);
    EXPECT_EQ(client.error(&Corvane::getNode, b), Error::NotFound);
    EXPECT_THAT(list(client, a), ElementsAre("made in the bin"));
}

TEST_F(Change, ACopyTakesWhatWasNotLoadedAndGetsKeysOfItsOwn) {
    const Handle inner = makeFolders(root, {"a", "b", "c"});
    Client& late = signIn(alice);
    late.ok(&Corvane::copyNode, find(late, "/a")->getHandle(), inner);

    const EventPtr copied = watcher.events.take(
        EventType::NodesAdded, [](const EventData& event) { return event.getPath() == "/a/b/c/a"; });
    EXPECT_EQ(copied->getNodes()->size(), 3);
    const NodePtr copy = find(watcher, "/a/b/c/a/b/c");
    EXPECT_NE(copy->getKey(), find(watcher, "/a/b/c")->getKey());
    EXPECT_THAT(list(watcher, copy->getHandle()), IsEmpty());
}

TEST_F(Change, AMoveIsFollowedOutOfAndBackIntoWhatAClientHasLoaded) {
    const Handle hidden = makeFolders(root, {"far", "away"});
    const Handle moved = makeFolders(root, {"moved"});
    const Handle child = makeFolders(moved, {"child"});
    Client& late = signIn(alice);
    EXPECT_THAT(list(late, moved), ElementsAre("child"));

    client.ok(&Corvane::moveNode, moved, hidden);
    EXPECT_EQ(late.events.take(EventType::NodeMoved)->getPreviousNode()->getParentHandle(), root);
    EXPECT_THAT(list(late, root), ElementsAre("far"));

    client.ok(&Corvane::renameNode, child, "renamed out of sight");
    client.ok(&Corvane::moveNode, moved, root);
    EXPECT_EQ(late.events.take(EventType::NodeMoved)->getPath(), "/moved");
    EXPECT_THAT(list(late, moved), ElementsAre("renamed out of sight"));
}

} // namespace
} // namespace corvane::test
