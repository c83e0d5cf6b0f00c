#include "drive_client.h"
#include "protocol/links.h"
#include "support/bytes.h"

namespace corvane::test {
namespace {

constexpr std::size_t block = DriveClient::blockSize;
constexpr std::int64_t day = 24 * 60 * 60;

class Storage : public DriveTest {
protected:
    UploadResponseT begin(std::uint64_t size) {
        return ada.call<UploadResponse>(UploadMessageT{.size = size, .parent = root});
    }

    /// The handle of the blob.
    Handle attach(Handle node, const std::string& blob) {
        const auto link =
            ada.call<TransferMetadataResponse>(TransferMetadataMessageT{.size = blob.size()}).link;
        const auto response = ada.call<AddMetadataResponse>(
            AddMetadataMessageT{.node = node, .token = bytesOf(ada.post(link, blob).body), .type = 1});
        EXPECT_EQ(response.metadata.size(), 10);
        Handle handle = 0;
        std::memcpy(&handle, &response.metadata.at(2), sizeof handle);
        return handle;
    }
};

TEST_F(Storage, ChunksComeInAnyOrderAndTheLastGetsTheToken) {
    const std::string content = noise(2 * block + 1);
    const std::string link = begin(content.size()).link;
    const auto send = [&](std::size_t offset) {
        const std::string chunk = content.substr(offset, block);
        const auto answer = ada.post(DriveClient::rangeOf(link, offset, chunk.size()), chunk);
        EXPECT_EQ(answer.status, 200);
        return answer.body;
    };
    NodeMessageT file = DriveClient::node(File, "file");
    file.size = content.size();

    EXPECT_EQ(send(2 * block), "");
    EXPECT_EQ(send(0), "");
    EXPECT_EQ(send(0), "");
    file.token = bytesOf(link.substr(link.rfind('/') + 1));
    EXPECT_EQ(ada.add(root, {file}).error, NotFound);

    file.token = bytesOf(send(block));
    EXPECT_EQ(bytesOf(ada.post(DriveClient::rangeOf(link, 0, 4), "late").body), file.token);
    EXPECT_TRUE(ada.download(ada.add(root, {file}).nodes.at(0)->handle) == content);
}

TEST_F(Storage, AWholeBlobKeepsItsFirstContentAndArrivesAlsoAfterARestart) {
    const std::string link = begin(5).link;
    const std::string whole = DriveClient::rangeOf(link, 0, 5);
    const std::string token = ada.post(whole, "first").body;
    EXPECT_EQ(token, link.substr(link.rfind('/') + 1));
    EXPECT_EQ(ada.post(whole, "other").body, token);
    EXPECT_EQ(ada.post(DriveClient::rangeOf(link, 0, 4), "four").body, token);
    NodeMessageT file = DriveClient::node(File, "file");
    file.size = 5;
    file.token = bytesOf(token);
    EXPECT_EQ(ada.download(ada.add(root, {file}).nodes.at(0)->handle), "first");
}

TEST(StorageAcrossRestarts, AnUploadBegunBeforeARestartEndsAfterIt) {
    const TempFolder folder;
    std::string session;
    std::string link;
    DriveClient::Handle root = 0;
    {
        service::Service service({.dataFolder = folder.path()});
        DriveClient client(service);
        client.signUp("ada@example.com");
        root = client.root();
        link = client.call<UploadResponse>(UploadMessageT{.size = 5, .parent = root}).link;
        session = client.session;
    }
    service::Service service({.dataFolder = folder.path()});
    DriveClient client(service);
    client.session = session;
    const std::string whole = link.substr(link.find("/upload")) + "/0-4";
    EXPECT_EQ(client.post(whole, "wrong!").status, 400);
    NodeMessageT file = DriveClient::node(DriveClient::File, "file");
    file.size = 5;
    file.token = bytesOf(client.post(whole, "again").body);
    EXPECT_EQ(client.download(client.add(root, {file}).nodes.at(0)->handle), "again");
}

TEST_F(Storage, BadRangesAndUnknownLinksAreRefused) {
    const std::string link = begin(block + 10).link;
    ASSERT_EQ(ada.post(link + "/0-3", "abcd").status, 200);
    for (const char* range :
         {"/2-5", "/4-8", "/7-4", "/-3", "/4", "/4-7x", "/1048574-1048577", "/1048583-1048586", ""})
        EXPECT_EQ(ada.post(link + range, "abcd").status, 400) << range;
    EXPECT_EQ(ada.post(link + "x/4-7", "abcd").status, 404);

    const Handle file = ada.addFile(root, "file", "content").handle;
    const std::string download = ada.call<DownloadResponse>(DownloadMessageT{.privateNode = file}).link;
    EXPECT_EQ(ada.post(download + "/1-3").body, "ont");
    EXPECT_EQ(ada.post(download + "/1-7").status, 400);
    std::string prolonged = download;
    prolonged.insert(prolonged.rfind('.'), "0");
    EXPECT_EQ(ada.post(prolonged + "/1-3").status, 404);
    EXPECT_EQ(ada.post("/upload" + download.substr(download.rfind('/')) + "/0-3", "abcd").status, 404);
}

TEST_F(Storage, LinksAndAbandonedUploadsExpire) {
    const Handle file = ada.addFile(root, "file", "content").handle;
    const std::string download = ada.call<DownloadResponse>(DownloadMessageT{.privateNode = file}).link;
    ada.upload(root, "abandoned", "content");
    ASSERT_EQ(storedFiles(), 2);

    const std::string late = begin(3).link;
    service.setTime(service.time() + 8 * day);
    begin(1);
    EXPECT_EQ(storedFiles(), 1);
    EXPECT_EQ(ada.post(DriveClient::rangeOf(late, 0, 3), "abc").status, 404);
    EXPECT_EQ(storedFiles(), 1);
    EXPECT_EQ(ada.post(download + "/0-3").status, 404);
    EXPECT_EQ(ada.download(file), "content");
}

TEST_F(Storage, TheQuotaCountsEveryFileUntilItIsDeleted) {
    service.setQuota(ada.account, 10);
    const NodeMessageT overtaken = ada.upload(root, "overtaken", "123456");
    NodeMessageT file = ada.addFile(root, "file", "123456");
    file.attributes = bytesOf("copy");

    EXPECT_EQ(begin(5).error, QuotaExceeded);
    EXPECT_EQ(begin(std::numeric_limits<std::uint64_t>::max()).error, QuotaExceeded);
    EXPECT_EQ(begin(4).error, Success);
    EXPECT_EQ(ada.add(root, {overtaken}).error, QuotaExceeded);
    EXPECT_EQ(ada.add(root, {file}).error, QuotaExceeded);
    ada.remove(file.handle);
    EXPECT_EQ(ada.add(root, {overtaken}).error, Success);
}

TEST_F(Storage, MetadataIsReplacedByKindAndGivenOnlyToThoseWhoSeeItsNode) {
    const Handle file = ada.addFile(root, "file", "content").handle;
    const Handle replaced = attach(file, "old picture");
    const TransferMetadataMessageT fetch{.metadata = attach(file, "picture")};

    const auto found = ada.call<TransferMetadataResponse>(fetch);
    EXPECT_EQ(found.size, 7);
    EXPECT_EQ(ada.post(found.link).body, "picture");
    EXPECT_EQ(ada.call<TransferMetadataResponse>(TransferMetadataMessageT{.metadata = replaced}).error,
              NotFound);
    EXPECT_EQ(storedFiles(), 2);

    DriveClient eve(service);
    eve.signUp("eve@example.com");
    EXPECT_EQ(eve.call<TransferMetadataResponse>(fetch).error, NotFound);
    ada.remove(file);
    EXPECT_EQ(storedFiles(), 0);
}

TEST_F(Storage, ALinkOpensItsMetadataToStrangersButNothingThatCanBeCounted) {
    const NodeMessageT file = ada.addFile(root, "file", "content");
    const Handle picture = attach(file.handle, "picture");
    ASSERT_EQ(ada.call<CreateLinkResponse>(CreateLinkMessageT{.node = file.handle}).error, Success);
    const auto blobOf = [](const std::string& link) { return std::stoull(link.substr(link.rfind('/') + 1)); };
    const Handle content =
        blobOf(ada.call<DownloadResponse>(DownloadMessageT{.privateNode = file.handle}).link);

    DriveClient stranger(service);
    const auto fetch = [&](Handle blob) {
        return stranger.call<TransferMetadataResponse>(TransferMetadataMessageT{.metadata = blob}).error;
    };
    EXPECT_EQ(fetch(picture), Success);
    EXPECT_EQ(fetch(content), NotFound);
    EXPECT_EQ(fetch(content + 1), NotFound);

    ASSERT_EQ(ada.move(file.handle, *ada.list(ada.root(BinRoot)).nodes.front()), Success);
    EXPECT_EQ(fetch(picture), NotFound);
}

} // namespace
} // namespace corvane::test
