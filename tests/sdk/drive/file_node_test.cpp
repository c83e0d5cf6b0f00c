#include "node_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileNodes : public NodeTest {
protected:
    NodePtr upload(Handle parent, const char* name, std::string_view content) {
        return client.ok(&Corvane::upload, local.write(name, content), parent)->getNode();
    }

    std::string download(Client& by, Handle file) {
        by.ok(&Corvane::download, file, local / "downloaded");
        return readFile(local / "downloaded");
    }

    TempFolder local;
};

TEST_F(FileNodes, ACopyHoldsTheCurrentVersionOfEachFileAndOutlivesItsSource) {
    const Handle source = makeFolders(root, {"source"});
    upload(source, "file", "first");
    upload(source, "file", "second");
    upload(source, "empty", "");
    const Handle copy =
        client.ok(&Corvane::copyNode, source, makeFolders(root, {"target"}))->getNode()->getHandle();
    client.ok(&Corvane::deleteNodeByHandle, source);

    Client& late = signIn(alice);
    const Handle file = find(late, "/target/source/file")->getHandle();
    EXPECT_THAT(list(late, copy), ElementsAre("empty", "file"));
    EXPECT_EQ(download(late, file), "second");
    EXPECT_EQ(late.error(&Corvane::getChildren, file), Error::WrongParameters);
}

TEST_F(FileNodes, APathGivesTheNewestVersionThoughAnOlderOneWasFetchedAlone) {
    const Handle folder = makeFolders(root, {"folder"});
    const Handle older = upload(folder, "file", "first")->getHandle();
    const Handle newer = upload(folder, "file", "second")->getHandle();

    Client& late = signIn(alice);
    late.ok(&Corvane::getNode, older);
    EXPECT_EQ(find(late, "/folder/file")->getHandle(), newer);
}

TEST_F(FileNodes, ALocalFileIsComparedWithTheHashOfANodeWithoutASession) {
    const std::string hash = upload(root, "file", "content")->getFullHashBase64();
    Client& nobody = newClient();

    const ActionPtr same = nobody.ok(&Corvane::verifyHash, hash, local / "file");
    EXPECT_EQ(same->getNumber(), 0);
    EXPECT_EQ(same->getText(), hash);
    EXPECT_NE(nobody.ok(&Corvane::verifyHash, hash, local.write("other", "contenT"))->getNumber(), 0);
    EXPECT_EQ(nobody.error(&Corvane::verifyHash, hash, local.write("empty", "")), Error::Unknown);
    EXPECT_EQ(nobody.error(&Corvane::verifyHash, hash, local / "missing"), Error::NotFound);
}

TEST_F(FileNodes, AFolderMovedOutOfASecretSpaceOutlivesItWithAllVersions) {
    const Handle space = client.ok(&Corvane::createSecret, "vault", "password")->getNode()->getHandle();
    const Handle folder = makeFolders(space, {"folder"});
    const Handle inner = makeFolders(folder, {"inner"});
    const Handle older = upload(inner, "file", "first")->getHandle();
    upload(inner, "file", "second");

    client.ok(&Corvane::moveNode, folder, root);
    client.ok(&Corvane::deleteSecret, space);
    catchUp();
    for (Client* each : {&client, &watcher, &signIn(alice)}) {
        EXPECT_EQ(download(*each, find(*each, "/folder/inner/file")->getHandle()), "second");
        EXPECT_EQ(download(*each, older), "first");
    }
}

TEST_F(FileNodes, AFolderMovedIntoASecretSpaceIsGoneForClientsThatHaveNotOpenedIt) {
    const Handle folder = makeFolders(root, {"folder"});
    const Handle file = upload(folder, "file", "content")->getHandle();
    const Handle space = client.ok(&Corvane::createSecret, "vault", "password")->getNode()->getHandle();

    client.ok(&Corvane::moveNode, folder, space);
    catchUp();
    EXPECT_THAT(list(watcher, root), IsEmpty());
    EXPECT_EQ(watcher.error(&Corvane::getNode, file), Error::NotFound);
    watcher.ok(&Corvane::openSecret, "vault", "password");
    EXPECT_THAT(list(watcher, folder), ElementsAre("file"));
    EXPECT_EQ(download(watcher, file), "content");
}

TEST_F(FileNodes, AFolderMovedIntoASharedDriveOpensForItsMembersUntilItLeaves) {
    const Handle folder = makeFolders(root, {"folder"});
    const Handle file = upload(folder, "file", "content")->getHandle();
    const Handle drive = client.ok(&Corvane::createSharedDrive, "team")->getNode()->getHandle();
    client.ok(&Corvane::shareDriveByHandle, drive, bob.account, AccessLevel::ReadOnly);
    Client& member = signIn(bob);

    client.ok(&Corvane::moveNode, folder, drive);
    member.events.take(EventType::NodeMoved);
    EXPECT_THAT(list(member, folder), ElementsAre("file"));
    EXPECT_EQ(download(member, file), "content");

    client.ok(&Corvane::moveNode, folder, root);
    member.events.take(EventType::NodeDeleted);
    EXPECT_EQ(member.error(&Corvane::getNode, file), Error::NotFound);
}

} // namespace
} // namespace corvane::test
