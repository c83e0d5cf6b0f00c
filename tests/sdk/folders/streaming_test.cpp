#include "crypto/crypto_types.h"
#include "folders_fixture.h"
#include "support/bytes.h"

namespace corvane::test {
namespace {

struct StreamingTest : FoldersFixture {
    Handle store(const std::string& name, const std::string& bytes) {
        return client.ok(&Corvane::upload, source.write(name, bytes), client.root())->getNode()->getHandle();
    }

    std::string read(Handle node, uint64_t offset, uint64_t length) {
        return textOf(client.ok(&Corvane::readStream, node, offset, length)->getStreamData());
    }

    static constexpr uint64_t size = 3 * mebibyte + 100;

    const std::string content = noise(size);
    const Handle file = store("film", content);
};

TEST_F(StreamingTest, ReadsAnyRangeWithOneAddressAndEachBlockOnce) {
    const std::pair<uint64_t, uint64_t> ranges[] = {
        {1'500'000, 1'100'000}, {0, 1},    {mebibyte - 1, 2}, {mebibyte, mebibyte},  {0, size},
        {size - 1, 1},          {1000, 0}, {size, 10},        {size - 50, mebibyte}, {5, UINT64_MAX}};

    std::vector<std::future<ActionPtr>> together;
    for (const auto& [offset, length] : ranges)
        together.push_back(client.start(&Corvane::readStream, file, offset, length));
    for (auto action = together.begin(); const auto& [offset, length] : ranges) {
        const std::string expected = content.substr(offset, length);
        EXPECT_TRUE(textOf(await(std::move(*action++))->getStreamData()) == expected) << offset;
        EXPECT_TRUE(read(file, offset, length) == expected) << offset;
    }

    EXPECT_EQ(service.count("DOWM"), 1);
    EXPECT_EQ(service.count("download"), 4);
}

TEST_F(StreamingTest, EachLinkGivesItsOwnFileAndOnlyWithItsKey) {
    client.ok(&Corvane::setAccountValue, SchemeId::Fast);
    const std::string film = client.ok(&Corvane::createLink, file)->getLinkString();
    const std::string song = client.ok(&Corvane::createLink, store("song", "la la la"))->getLinkString();
    const std::string wrongKey = film.substr(0, film.find('#')) + song.substr(song.find('#'));
    Client& visitor = newClient();
    const auto readLink = [&](const std::string& link, uint64_t offset) {
        return textOf(visitor.ok(&Corvane::readLinkStream, link, offset, 5)->getStreamData());
    };

    EXPECT_EQ(readLink(film, 0), content.substr(0, 5));
    EXPECT_EQ(readLink(song, 0), "la la");
    EXPECT_EQ(visitor.error(&Corvane::readLinkStream, wrongKey, 0, 5), Error::Cryptographic);
    EXPECT_EQ(readLink(film, 3 * mebibyte), content.substr(3 * mebibyte, 5));
}

TEST_F(StreamingTest, FetchesOneBlockAhead) {
    read(file, 10, 10);
    ASSERT_TRUE(service.waitForCount("download", 2));

    read(file, size - 1, 1);
    EXPECT_EQ(service.count("download"), 3);
}

TEST_F(StreamingTest, RefusesWhatIsNoRangeOfAFile) {
    EXPECT_EQ(read(store("empty", ""), 0, 10), "");
    EXPECT_EQ(client.error(&Corvane::readStream, file, size + 1, 1), Error::RangeNotSatisfiable);
    EXPECT_EQ(client.error(&Corvane::readStream, file, 1ULL << 32, 1), Error::RangeNotSatisfiable);
    EXPECT_EQ(client.error(&Corvane::readStream, client.root(), 0, 1), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::readStream, 12345, 0, 1), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::readLinkStream, "x/folder/" + std::string(22, 'A') + "#AAAA", 0, 1),
              Error::WrongParameters);
}

TEST_F(StreamingTest, AFailureEndsTheReadAndIsNotRemembered) {
    service.failCommand("DOWM", Error::TakenDown);
    EXPECT_EQ(client.error(&Corvane::readStream, file, 0, 1), Error::TakenDown);

    service.addFault({.kind = Fault::Kind::ShortBody, .endpoint = "download", .skip = 1});
    const ActionPtr failed = client.call(&Corvane::readStream, file, 0, size);
    EXPECT_EQ(failed->getError(), Error::InputOutput);
    EXPECT_TRUE(failed->getStreamData().empty());

    EXPECT_TRUE(read(file, 0, size) == content);
}

TEST_F(StreamingTest, KeepsOnlyTheBlocksUsedLast) {
    constexpr int blocks = 48;
    const std::string longFilm = noise(blocks * mebibyte);
    const Handle node = store("long", longFilm);

    EXPECT_TRUE(read(node, 0, longFilm.size()) == longFilm);
    read(node, longFilm.size() - 1, 1);
    EXPECT_EQ(service.count("download"), blocks);
    EXPECT_TRUE(read(node, 0, longFilm.size()) == longFilm);
    EXPECT_GT(service.count("download"), blocks);
}

TEST_F(StreamingTest, SigningOutEndsReadsAndDropsTheBlocks) {
    read(file, size - 1, 1);
    const auto waitUntilHeld = hold("download");
    auto waiting = client.start(&Corvane::readStream, file, 0, 1);
    waitUntilHeld();
    client.ok(&Corvane::logout);
    EXPECT_EQ(await(std::move(waiting))->getError(), Error::Cancelled);

    service.clearFaults();
    client.resume(alice.sessions.back());
    service.addFault({.kind = Fault::Kind::ShortBody, .endpoint = "download", .times = service::always});
    EXPECT_EQ(client.error(&Corvane::readStream, file, size - 1, 1), Error::InputOutput);
}

} // namespace
} // namespace corvane::test
