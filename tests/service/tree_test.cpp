#include "drive_client.h"
#include "protocol/spaces.h"
#include "support/bytes.h"

#include <future>

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Tree : public DriveTest {
protected:
    std::vector<std::string> below(Handle parent, std::uint32_t levels = 0) {
        return DriveClient::namesOf(ada.list(parent, levels).nodes);
    }

    NodeMessageT addDrive() {
        NewSharedDriveMessageT message;
        message.driveKey = bytesOf("drive key");
        message.node = std::make_unique<NodeMessageT>(DriveClient::node(SharedDrive, "filesystem key"));
        return *ada.call<NewSharedDriveResponse>(message).node;
    }
};

TEST(Drive, AFileAndItsEventSurviveARestart) {
    const TempFolder folder;
    const std::string content = noise(2 * DriveClient::blockSize + 5);
    std::string session;
    std::uint64_t status = 0;
    DriveClient::Handle file = 0;
    {
        service::Service service({.dataFolder = folder.path()});
        DriveClient client(service);
        client.signUp("ada@example.com");
        status = client.firstLoad().accountStatus;
        file = client.addFile(client.root(), "report", content).handle;
        session = client.session;
    }
    service::Service service({.dataFolder = folder.path()});
    DriveClient first(service);
    first.session = session;
    DriveClient second(service);
    second.signIn("ada@example.com");

    EXPECT_TRUE(first.download(file) == content);
    EXPECT_THAT(second.eventsSince(status), ElementsAre("ADNR"));
    EXPECT_GT(second.addFolder(second.root(), "later").handle, file);
}

TEST_F(Tree, ARootGivesItsAttributesToItsFilesystem) {
    const auto state = ada.firstLoad();
    ASSERT_EQ(state.filesystems.size(), 6);
    ASSERT_EQ(state.nodes.size(), 6);
    EXPECT_EQ(state.filesystems[0]->handle, root << 15);
    EXPECT_EQ(textOf(state.filesystems[0]->filesystemKey), "filesystem key");
    EXPECT_EQ(state.nodes[0]->filesystem, root << 15);
    EXPECT_THAT(state.nodes[0]->attributes, IsEmpty());
}

TEST_F(Tree, ListsPutParentsFirstAndMarkWhatTheyHoldWhole) {
    const Handle a = ada.addFolder(root, "a").handle;
    const Handle c = ada.addFolder(ada.addFolder(a, "b").handle, "c").handle;
    const Handle device =
        ada.add(ada.root(BackupsRoot), {DriveClient::node(Device, "device")}).nodes.at(0)->handle;
    const Handle backup = ada.add(device, {DriveClient::node(41, "backup")}).nodes.at(0)->handle;
    const Handle snapshot = ada.add(backup, {DriveClient::node(42, "snapshot")}).nodes.at(0)->handle;

    EXPECT_EQ(ada.addFolder(snapshot, "saved").filesystem, snapshot << 15);
    EXPECT_THAT(DriveClient::namesOf(ada.firstLoad().nodes),
                ElementsAre("a", "device/", "backup/", "snapshot"));
    EXPECT_THAT(below(a, 1), ElementsAre("a/", "b"));
    EXPECT_THAT(below(a), ElementsAre("a/", "b/", "c/"));
    EXPECT_THAT(DriveClient::namesOf(ada.call<GetNodesResponse>(GetNodesMessageT{.node = c}).nodes),
                ElementsAre("a", "b", "c"));
}

TEST_F(Tree, ACopySharesContentUntilTheLastFileGoes) {
    NodeMessageT source = ada.addFolder(root, "source");
    const NodeMessageT file = ada.addFile(source.handle, "file", "content");
    const Handle original = source.handle;
    source.parent = original; // Into itself.
    const auto copy = ada.add(original, {source, file});

    ASSERT_EQ(copy.nodes.size(), 2);
    EXPECT_EQ(copy.nodes[1]->parent, copy.nodes[0]->handle);
    EXPECT_EQ(ada.remove(file.handle), Success);
    EXPECT_EQ(ada.download(copy.nodes[1]->handle), "content");
    EXPECT_EQ(storedFiles(), 1);
    EXPECT_EQ(ada.remove(original), Success);
    EXPECT_EQ(storedFiles(), 0);
    EXPECT_EQ(ada.list(copy.nodes[0]->handle).error, NotFound);
}

TEST_F(Tree, AnAdditionThatIsSentAgainAddsNothing) {
    const NodeMessageT file = ada.upload(root, "file", "content");
    EXPECT_EQ(ada.add(root, {file}).nodes.at(0)->handle, ada.add(root, {file}).nodes.at(0)->handle);
    EXPECT_THAT(below(root), ElementsAre("file"));
}

TEST_F(Tree, AMalformedChangeChangesNothing) {
    const NodeMessageT a = ada.addFolder(root, "a");
    const NodeMessageT b = ada.addFolder(a.handle, "b");
    const NodeMessageT file = ada.addFile(root, "file", "content");
    const std::uint64_t status = ada.firstLoad().accountStatus;
    const NodeMessageT good = DriveClient::node(Folder, "good");
    const auto spoiled = [](NodeMessageT node, auto spoil) {
        spoil(node);
        return node;
    };

    const std::pair<NodeMessageT, int> additions[] = {
        {DriveClient::node(Device, "misplaced"), WrongParameters},
        {DriveClient::node(CloudRoot, "second root"), WrongParameters},
        {DriveClient::node(99, "unknown"), WrongParameters},
        {DriveClient::node(Folder, ""), WrongParameters},
        {spoiled(good, [&](auto& node) { node.parent = b.handle; }), WrongParameters},
        {spoiled(good, [](auto& node) { node.filesystem = 1 << 15; }), Expired},
        {spoiled(DriveClient::node(File, "no token"), [](auto& node) { node.size = 1; }), NotFound},
        {spoiled(ada.upload(root, "wrong size", "abc"), [](auto& node) { ++node.size; }), WrongParameters},
    };
    for (const auto& [node, error] : additions)
        EXPECT_EQ(ada.add(root, {DriveClient::node(Folder, "first"), node}).error, error)
            << DriveClient::nameOf(node);
    EXPECT_EQ(ada.add(file.handle, {good}).error, WrongParameters);
    EXPECT_EQ(ada.add(root, {}).error, WrongParameters);
    EXPECT_EQ(ada.move(a.handle, b), Loop);
    EXPECT_EQ(ada.move(b.handle, file), WrongParameters);
    EXPECT_EQ(ada.move(root, a), Forbidden);
    EXPECT_EQ(ada.remove(root), Forbidden);

    EXPECT_THAT(below(root), UnorderedElementsAre("a/", "b/", "file"));
    EXPECT_THAT(ada.eventsSince(status), IsEmpty());
}

TEST_F(Tree, AMoveIntoADriveNeedsNewKeysForTheWholeSubtree) {
    const NodeMessageT drive = addDrive();
    NodeMessageT a = ada.addFolder(root, "a");
    NodeMessageT b = ada.addFolder(a.handle, "b");
    a.childkey = b.childkey = bytesOf("for the drive");

    EXPECT_EQ(ada.move(a.handle, drive), WrongParameters);
    EXPECT_EQ(ada.move(a.handle, drive, {a}), Expired);
    EXPECT_EQ(ada.move(a.handle, drive, {a, b}), Success);
    const auto moved = ada.list(b.handle);
    EXPECT_EQ(moved.nodes.at(0)->filesystem, drive.filesystem);
    EXPECT_EQ(moved.nodes.at(0)->childkey, b.childkey);
}

TEST_F(Tree, KeysAreRewrittenOnlyForThePlaceThatTheNodeStillHas) {
    const NodeMessageT other = ada.addFolder(root, "other");
    RewriteKeysMessageT message;
    NodeMessageT& node =
        *message.nodes.emplace_back(std::make_unique<NodeMessageT>(ada.addFolder(root, "a")));
    node.childkey = bytesOf("new key");
    node.crypto = 2;
    const std::uint64_t status = ada.firstLoad().accountStatus;

    EXPECT_EQ(ada.call<RewriteKeysResponse>(message).error, Success);
    const auto stored = ada.list(node.handle);
    EXPECT_EQ(stored.nodes.at(0)->childkey, node.childkey);
    EXPECT_EQ(stored.nodes.at(0)->crypto, 2);
    EXPECT_THAT(ada.eventsSince(status), ElementsAre("REKR"));

    ada.move(node.handle, other);
    EXPECT_EQ(ada.call<RewriteKeysResponse>(message).error, Expired);
}

TEST_F(Tree, AnotherAccountIsRefusedEverything) {
    NodeMessageT pending = ada.upload(root, "file", "content");
    pending.fingerprint = bytesOf("fingerprint");
    const NodeMessageT file = *ada.add(root, {pending}).nodes.at(0);
    const NodeMessageT adaRoot = *ada.list(root).nodes.at(0);
    const GetNodeByFingerprintMessageT byFingerprint{.fingerprint = pending.fingerprint};
    ASSERT_EQ(ada.call<GetNodeByFingerprintResponse>(byFingerprint).nodes.at(0)->handle, file.handle);

    DriveClient eve(service);
    eve.signUp("eve@example.com");
    const std::uint64_t status = eve.firstLoad().accountStatus;
    ada.addFolder(root, "unseen");
    EXPECT_THAT(eve.eventsSince(status), IsEmpty());
    const NodeMessageT own = eve.addFolder(eve.root(), "own");
    NodeMessageT copy = file;
    copy.parent = copy.filesystem = 0;
    RewriteKeysMessageT rewrite;
    rewrite.nodes.push_back(std::make_unique<NodeMessageT>(file));

    EXPECT_THAT((std::vector<int>{
                    eve.list(root).error,
                    eve.call<GetNodesResponse>(GetNodesMessageT{.node = file.handle}).error,
                    eve.call<GetNodeByFingerprintResponse>(byFingerprint).error,
                    eve.call<DownloadResponse>(DownloadMessageT{.privateNode = file.handle}).error,
                    eve.call<UploadResponse>(UploadMessageT{.size = 1, .parent = root}).error,
                    eve.add(root, {DriveClient::node(Folder, "intruder")}).error,
                    eve.add(own.handle, {copy}).error,
                    eve.add(own.handle, {pending}).error,
                    eve.call<RenameNodeResponse>(RenameNodeMessageT{.node = file.handle}).error,
                    eve.call<RewriteKeysResponse>(rewrite).error,
                    eve.move(file.handle, own),
                    eve.move(own.handle, adaRoot),
                    eve.remove(file.handle),
                }),
                testing::Each(NotFound));

    DriveClient nobody(service);
    EXPECT_EQ(nobody.list(root).error, SessionNotValid);
    EXPECT_EQ(nobody.call<GetNodesResponse>(GetNodesMessageT{.mode = 1}).error, SessionNotValid);
    EXPECT_EQ(nobody.poll(ada.firstLoad().link).status, 403);
}

TEST_F(Tree, APollAnswersWhenAnotherSessionChangesTheTreeAndForAsLongAsItIsBehind) {
    DriveClient second(service);
    second.signIn(email);
    const auto state = second.firstLoad();
    auto answer = std::async(std::launch::async, [&] { return second.poll(state.link).body; });
    ASSERT_TRUE(service.waitForCount("events", 1));

    const Handle a = ada.addFolder(root, "a").handle;
    EXPECT_EQ(answer.get(), "1");
    EXPECT_EQ(second.poll(state.link).body, "1");

    ada.call<RenameNodeResponse>(RenameNodeMessageT{.node = a, .attributes = bytesOf("b")});
    ada.move(a, *ada.list(ada.root(BinRoot)).nodes.at(0));
    ada.remove(a);
    EXPECT_THAT(second.eventsSince(state.accountStatus), ElementsAre("ADNR", "RENR", "MONR", "DENR"));
    EXPECT_THAT(second.eventsSince(second.call<GetStatusResponse>(GetStatusMessageT{}).accountStatus),
                IsEmpty());
}

TEST_F(Tree, AClientTooFarBehindGetsTheCompleteState) {
    const std::uint64_t status = ada.firstLoad().accountStatus;
    const std::string rename =
        DriveClient::framed(RenameNodeMessageT{.node = ada.addFolder(root, "a").handle});
    std::string batch;
    for (int i = 0; i < 100; ++i)
        batch += rename;
    for (int i = 0; i < 100; ++i)
        ada.postBatch(batch);

    const auto state = ada.call<GetEventsResponse>(GetEventsMessageT{.accountStatus = status});
    EXPECT_TRUE(state.full);
    EXPECT_THAT(DriveClient::namesOf(state.nodes), ElementsAre("a"));
    EXPECT_EQ(ada.eventsSince(status + 1).size(), 10'000);
}

} // namespace
} // namespace corvane::test
