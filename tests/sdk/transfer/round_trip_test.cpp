#include "transfer_test.h"

#include "crypto/crypto_types.h"
#include "transfer/local_path.h"

namespace corvane::test {
namespace {

using RoundTripTest = TransferTest;

struct SchemeTest : TransferTest, testing::WithParamInterface<int> {};

TEST_P(SchemeTest, FilesReturnByteForByteToASecondClient) {
    client.ok(&Corvane::setAccountValue, GetParam());
    Client& second = signIn(alice);
    unsigned seed = 0;
    for (const std::size_t size :
         {0UL, 1UL, mebibyte - 1, mebibyte, mebibyte + 1, 32 * mebibyte, 32 * mebibyte + 1}) {
        SCOPED_TRACE(size);
        const std::string name = "año 日本 " + std::to_string(size);
        const std::string content = noise(size, ++seed);
        const ActionPtr sent = client.ok(&Corvane::upload, local.write(name, content), root);
        EXPECT_EQ(sent->getTotalBytes(), size);
        EXPECT_EQ(sent->getTransferredBytes(), size);
        EXPECT_EQ(sent->getList3()->size(), 1U);

        const NodePtr node = second.events.take(EventType::NodesAdded)->getNode();
        EXPECT_EQ(node->getHandle(), sent->getNode()->getHandle());
        EXPECT_EQ(node->getCrypto(), GetParam());
        EXPECT_EQ(node->getFullHash().has_value(), size > 0);
        EXPECT_EQ(node->getSparseHash().has_value(), size > 32 * mebibyte);

        const ActionPtr fetched = second.ok(&Corvane::download, node->getHandle(), target / "");
        EXPECT_EQ(fetched->getName(), target / name);
        EXPECT_EQ(fetched->getTransferredBytes(), size);
        EXPECT_TRUE(readFile(target / name) == content);
    }
}

// The asymmetric scheme is that of mail records: no account can choose it.
INSTANTIATE_TEST_SUITE_P(OfAccounts, SchemeTest, testing::Values(SchemeId::Default, SchemeId::Fast));

TEST_F(RoundTripTest, TheServiceHoldsNoNameOrContentInTheClear) {
    upload("secret-name", "secret-content");
    ASSERT_EQ(blobs().size(), 1U);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(serviceFolder())) {
        const std::string stored = entry.is_regular_file() ? readFile(entry.path()) : "";
        EXPECT_EQ(stored.find("secret-name"), std::string::npos) << entry.path();
        EXPECT_EQ(stored.find("secret-content"), std::string::npos) << entry.path();
    }
}

TEST_F(RoundTripTest, ContentThatTheCloudHasIsNotSentAgain) {
    const Handle outer = client.ok(&Corvane::createFolder, root, "outer")->getNode()->getHandle();
    const Handle inner = client.ok(&Corvane::createFolder, outer, "inner")->getNode()->getHandle();
    for (const std::size_t size : {5UL, 2 * mebibyte, 33 * mebibyte}) {
        SCOPED_TRACE(size);
        const std::string content = noise(size);
        const std::string path = local.write("file", content);
        client.ok(&Corvane::upload, path, inner);
        const int urls = service.count("UPLM");
        const int searches = service.count("GNFM");

        // A new client has not loaded that folder, and asks the service; the first finds it in its cache.
        const ActionPtr asked = signIn(alice).ok(&Corvane::uploadWithName, path, root, "asked");
        const ActionPtr cached = client.ok(&Corvane::uploadWithName, path, root, "cached");
        EXPECT_EQ(service.count("GNFM"), searches + 1);
        EXPECT_EQ(service.count("UPLM"), urls);
        EXPECT_EQ(asked->getNode()->getName(), "asked");
        EXPECT_EQ(cached->getTransferredBytes(), size);
        client.ok(&Corvane::deleteNode, cached->getNode()->getHandle());
        EXPECT_TRUE(fetch(asked->getNode()) == content);
    }
}

TEST_F(RoundTripTest, ALargeFileWithAnotherTimeIsSentAgain) {
    const std::string path = local.write("file", noise(33 * mebibyte));
    client.ok(&Corvane::upload, path, root);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 1min);
    client.ok(&Corvane::upload, path, root);
    EXPECT_EQ(service.count("UPLM"), 2);
}

TEST_F(RoundTripTest, RefusesWhatCannotBeTransferred) {
    const NodePtr file = upload("file", "content");
    client.ok(&Corvane::createFolder, root, "taken");
    const std::string path = local / "file";
    EXPECT_EQ(client.error(&Corvane::upload, path, 0), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::upload, path, 12345), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::upload, path, file->getHandle()), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::upload, path, client.root(NodeType::BackupRoot)), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::upload, local / "missing", root), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::upload, local.write("taken", "x"), root), Error::AlreadyExists);
    EXPECT_EQ(client.error(&Corvane::uploadWithName, path, root, "taken"), Error::AlreadyExists);
    EXPECT_EQ(client.error(&Corvane::downloadWithName, 12345, target / "", "x"), Error::NotFound);

    const std::string identifier(22, 'A');
    for (const std::string& link : {"/other/" + identifier + "#key", "/file/" + identifier + "#k",
                                    "/file/" + identifier.substr(1) + "#key/folder/" + identifier + "#key"})
        EXPECT_EQ(client.error(&Corvane::downloadLink, link, target / ""), Error::WrongParameters) << link;
    EXPECT_EQ(client.error(&Corvane::downloadLink, "/file/" + identifier + "#ke", target / ""),
              Error::NotFound);
}

TEST_F(RoundTripTest, WhoMayOnlyReadDownloadsButSendsNothing) {
    const NodePtr file = upload("file", "content");
    const Handle drive = client.ok(&Corvane::createSharedDrive, "team")->getNode()->getHandle();
    client.ok(&Corvane::shareDriveByHandle, drive, carol.account, AccessLevel::ReadOnly);
    Client& reader = join(client, bob, AccessLevel::ReadOnly);
    const std::string path = local.write("new", "new content");

    EXPECT_EQ(reader.error(&Corvane::upload, path, root), Error::Forbidden);
    EXPECT_EQ(reader.error(&Corvane::uploadMetadata, path, file->getHandle(), 1), Error::Forbidden);
    EXPECT_EQ(signIn(carol).error(&Corvane::upload, path, drive), Error::Forbidden);
    EXPECT_EQ(service.count("upload"), 1);
    EXPECT_EQ(fetch(reader, file), "content");
}

TEST_F(RoundTripTest, ANameFromTheCloudStaysInTheChosenFolder) {
    const std::string path = local.write("file", "content");
    for (const char* name : {"..", ".", "../up", "a:b?.txt"}) {
        const NodePtr node = client.ok(&Corvane::uploadWithName, path, root, name)->getNode();
        client.ok(&Corvane::download, node->getHandle(), target / "");
    }
    EXPECT_EQ(downloaded(), (Names{".._up", "_", "__", "a_b_.txt"}));
    EXPECT_EQ(toLocalName(""), "_");
    EXPECT_EQ(toLocalName(std::string_view("..\0x", 4)), ".._x");
}

TEST_F(RoundTripTest, ALinkGivesItsFileToAnyoneWithItsKey) {
    const std::string content = noise(2 * mebibyte + 1);
    const std::string link =
        client.ok(&Corvane::createLink, upload("file", content)->getHandle())->getLinkString();
    Client& stranger = newClient();
    stranger.ok(&Corvane::downloadLink, link, target / "");
    EXPECT_TRUE(readFile(target / "file") == content);

    const std::string wrongKey = link.substr(0, link.find('#') + 1) + std::string(43, 'A');
    EXPECT_EQ(stranger.error(&Corvane::downloadLinkAs, wrongKey, target / "", "other"), Error::Cryptographic);
    flipByte(blobs().at(0), 0);
    EXPECT_EQ(stranger.error(&Corvane::downloadLinkAs, link, target / "", "other"), Error::Unknown);
    EXPECT_EQ(downloaded(), Names{"file"});
}

TEST_F(RoundTripTest, AGivenNameReplacesTheNodes) {
    const NodePtr node = upload("file", "content");
    client.ok(&Corvane::downloadWithName, node->getHandle(), target / "", "one");
    client.ok(&Corvane::downloadWithName, node->getHandle(), target / "other", "two");
    EXPECT_EQ(downloaded(), (Names{"one", "two"}));
}

TEST_F(RoundTripTest, ALongerFileAtTheTargetIsReplacedWhole) {
    for (const std::string& content : {std::string("short"), std::string()}) {
        const std::string path = target.write("file", noise(mebibyte));
        client.ok(&Corvane::download, upload("file", content)->getHandle(), path);
        EXPECT_EQ(readFile(path), content);
    }
    EXPECT_EQ(downloaded(), Names{"file"});
}

TEST_F(RoundTripTest, DownloadsToOnePathTakeTurns) {
    const NodePtr large = upload("large", noise(8 * mebibyte));
    const NodePtr small = upload("small", "the later one");
    auto first = client.start(&Corvane::downloadWithName, large->getHandle(), target / "", "file");
    auto second = client.start(&Corvane::downloadWithName, small->getHandle(), target / "", "file");
    EXPECT_EQ(await(std::move(first))->getError(), Error::Success);
    EXPECT_EQ(await(std::move(second))->getError(), Error::Success);
    EXPECT_TRUE(readFile(target / "file") == "the later one");
}

} // namespace
} // namespace corvane::test
