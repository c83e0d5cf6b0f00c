#include "transfer_test.h"

#include "crypto/base64.h"

namespace corvane::test {
namespace {

constexpr int32_t thumbnail = 1;
constexpr int32_t preview = 2;

struct MetadataTest : TransferTest {
    Error attach(int32_t kind, const std::string& content) {
        return client.error(&Corvane::uploadMetadata, local.write("picture", content), node, kind);
    }

    Error fetchThumbnail() {
        return client.error(&Corvane::downloadMetadata, node, thumbnail, target / "out");
    }

    const Handle node = upload("photo", "")->getHandle();
};

TEST_F(MetadataTest, EachKindReturnsByNodeOrByText) {
    Client& second = signIn(alice);
    ASSERT_EQ(attach(thumbnail, "small picture"), Error::Success);
    ASSERT_EQ(attach(preview, "large picture"), Error::Success);
    second.events.take(EventType::MetadataAdded);
    const std::string access =
        second.events.take(EventType::MetadataAdded)->getNode()->getMetadataAccessBase64();

    second.ok(&Corvane::downloadMetadata, node, thumbnail, target.write("out", noise(100)));
    EXPECT_EQ(readFile(target / "out"), "small picture");
    second.ok(&Corvane::downloadMetadataByText, access, preview, target / "out");
    EXPECT_EQ(readFile(target / "out"), "large picture");
    for (const auto& blob : blobs())
        EXPECT_EQ(readFile(blob).find("picture"), std::string::npos);
}

TEST_F(MetadataTest, MoreThanTenWaitTheirTurn) {
    constexpr int count = 25;
    ASSERT_EQ(attach(thumbnail, "picture"), Error::Success);
    std::vector<std::future<ActionPtr>> fetches;
    for (int index = 0; index < count; ++index)
        fetches.push_back(
            client.start(&Corvane::downloadMetadata, node, thumbnail, target / std::to_string(index)));
    for (auto& fetching : fetches)
        EXPECT_EQ(readFile(await(std::move(fetching))->getNameString()), "picture");
}

TEST_F(MetadataTest, StorageThatCutsOffEveryBodyFailsAThumbnail) {
    ASSERT_EQ(attach(thumbnail, "picture"), Error::Success);
    service.addFault(
        {.kind = service::Fault::Kind::CutBody, .endpoint = "download", .times = service::always});
    EXPECT_EQ(fetchThumbnail(), Error::InputOutput);
    EXPECT_FALSE(std::filesystem::exists(target / "out"));
}

TEST_F(MetadataTest, RefusesWhatIsNotThere) {
    const std::string out = target / "out";
    EXPECT_EQ(attach(3, "x"), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::uploadMetadata, local / "missing", node, thumbnail), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::downloadMetadata, node, -1, out), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::downloadMetadata, 12345, thumbnail, out), Error::NotFound);
    EXPECT_EQ(fetchThumbnail(), Error::NotFound);

    const std::pair<Bytes, Error> texts[] = {{Bytes{}, Error::WrongParameters},
                                             {Bytes(22, 2), Error::WrongParameters},
                                             {Bytes(23, 2), Error::NotFound},
                                             {Bytes(3, 0), Error::NotFound}};
    for (const auto& [bytes, error] : texts)
        EXPECT_EQ(client.error(&Corvane::downloadMetadataByText, Base64::encodeUrl(bytes), thumbnail, out),
                  error);
}

TEST_F(MetadataTest, NoFailureIsReportedAsSuccess) {
    disk->fail(Operation::Read, "picture");
    EXPECT_EQ(attach(thumbnail, "picture"), Error::InputOutput);
    disk->mend();
    service.addFault({.endpoint = "upload", .status = 404});
    EXPECT_EQ(attach(thumbnail, "picture"), Error::InputOutput);
    service.failCommand("TRMM", Error::QuotaExceeded);
    EXPECT_EQ(attach(thumbnail, "picture"), Error::QuotaExceeded);
    ASSERT_EQ(attach(thumbnail, "picture"), Error::Success);

    service.addFault({.endpoint = "download", .status = 404});
    EXPECT_EQ(fetchThumbnail(), Error::InputOutput);
    service.addFault({.kind = Fault::Kind::ShortBody, .endpoint = "download"});
    EXPECT_EQ(fetchThumbnail(), Error::InputOutput);
    service.addFault({.kind = Fault::Kind::CorruptBody, .endpoint = "download"});
    EXPECT_EQ(fetchThumbnail(), Error::Cryptographic);
    disk->fillAfter(1);
    EXPECT_EQ(fetchThumbnail(), Error::InputOutput);
    EXPECT_EQ(downloaded(), Names{});
}

} // namespace
} // namespace corvane::test
