#include "folders_fixture.h"

namespace corvane::test {
namespace {

struct ZipDownloadTest : FoldersFixture {
    static constexpr std::size_t largeSize = 3 * mebibyte + 5;

    const std::string large = noise(largeSize);
    const Handle folder = uploadTop({{"first", "1"}, {"sub/large", large}});
    const Handle file = childOf(childOf(folder, "sub"), "large");
};

TEST_F(ZipDownloadTest, OneFileReplacesALongerArchive) {
    target.write("large.zip", noise(2 * largeSize));

    EXPECT_EQ(client.ok(&Corvane::downloadZip, file, target / "")->getTotalBytes(), largeSize);

    EXPECT_TRUE(unzip(target / "large.zip") == (LocalTree{{"large", large}}));
    EXPECT_EQ(client.error(&Corvane::downloadZip, 12345, target / ""), Error::NotFound);
}

TEST_F(ZipDownloadTest, EntriesDoNotMixWhileOtherDownloadsFinish) {
    const TempFolder more;
    writeTree(more / "many", smallFiles(80, 4));
    const Handle many = client.ok(&Corvane::upload, more / "many", client.root())->getNode()->getHandle();

    auto one = client.start(&Corvane::downloadZip, many, target / "one");
    auto other = client.start(&Corvane::downloadZip, folder, target / "other");
    client.ok(&Corvane::download, many, target / "");
    await(std::move(one));
    await(std::move(other));

    const LocalTree entries = unzip(target / "one.zip");
    for (const auto& [name, content] : smallFiles(80, 4))
        EXPECT_EQ(entries.at("one/" + name), content);
    EXPECT_TRUE(unzip(target / "other.zip").at("other/sub/large") == large);
}

TEST_F(ZipDownloadTest, ADiskFaultLeavesNoArchive) {
    const std::function<void()> faults[] = {[&] { disk->fail(Operation::Open); },
                                            [&] { disk->fillAfter(mebibyte); },
                                            [&] { disk->fail(Operation::Close); }};
    for (const auto& fault : faults) {
        for (const Handle node : {file, folder}) {
            fault();
            EXPECT_EQ(client.error(&Corvane::downloadZip, node, target / ""), Error::InputOutput);
            EXPECT_TRUE(holdsTree(target.path(), {}));
            disk->mend();
        }
    }
}

TEST_F(ZipDownloadTest, ACorruptFileIsInNoArchiveAndCostsNoOlderOne) {
    corruptStoredFile(largeSize);
    target.write("older.zip", "an older archive");

    EXPECT_EQ(client.error(&Corvane::downloadZip, file, target / ""), Error::Unknown);
    EXPECT_EQ(client.error(&Corvane::downloadZip, folder, target / "older"), Error::Unknown);
    EXPECT_TRUE(holdsTree(target.path(), {{"older.zip", "an older archive"}}));

    EXPECT_EQ(client.error(&Corvane::downloadZip, folder, target / ""), Error::Unknown);
    EXPECT_TRUE(unzip(target / "top.zip") == (LocalTree{{"top/first", "1"}}));
}

TEST_F(ZipDownloadTest, ACancelRemovesTheArchive) {
    const std::pair<Handle, std::string> archives[] = {{file, "large.zip"}, {folder, "top.zip"}};
    for (const auto& [node, archive] : archives) {
        const auto waitUntilHeld = hold("download", 2);
        auto zip = client.start(&Corvane::downloadZip, node, target / "");
        waitUntilHeld();
        // Nor is there one for a killed process to leave.
        EXPECT_FALSE(std::filesystem::exists(target / archive));
        client.ok(&Corvane::cancelTransfers);

        EXPECT_EQ(await(std::move(zip))->getError(), Error::Cancelled);
        EXPECT_TRUE(holdsTree(target.path(), {}));
        service.clearFaults();
    }
}

TEST_F(ZipDownloadTest, ACancelWhileTheArchiveOpensRemovesItToo) {
    std::promise<void> opening, cancelled;
    std::atomic<bool> isFirstOpen = true;
    disk->intercept([&](Operation operation, const std::string&, uint64_t) {
        if (operation == Operation::Open && isFirstOpen.exchange(false)) {
            opening.set_value();
            cancelled.get_future().wait();
        }
        return true;
    });
    auto zip = client.start(&Corvane::downloadZip, folder, target / "");
    await(opening.get_future());
    client.ok(&Corvane::cancelTransfers);
    cancelled.set_value();

    EXPECT_EQ(await(std::move(zip))->getError(), Error::Cancelled);
    EXPECT_TRUE(holdsTree(target.path(), {}));
}

TEST_F(ZipDownloadTest, AStalledDiskHoldsTheDownloadBack) {
    constexpr int chunks = 40;
    const std::string huge = noise(chunks * mebibyte);
    const Handle node =
        client.ok(&Corvane::upload, source.write("huge", huge), client.root())->getNode()->getHandle();
    Client& other = signIn(alice);
    std::promise<void> resume;
    disk->intercept(
        [resumed = resume.get_future().share()](Operation operation, const std::string&, uint64_t) {
            if (operation == Operation::Write)
                resumed.wait();
            return true;
        });

    auto zip = client.start(&Corvane::downloadZip, node, target / "");
    service.waitForCount("download", 1);
    other.ok(&Corvane::download, node, source / "meanwhile");
    EXPECT_LT(service.count("download") - chunks, chunks / 2);
    resume.set_value();

    EXPECT_EQ(await(std::move(zip))->getError(), Error::Success);
    EXPECT_TRUE(unzip(target / "huge.zip").at("huge") == huge);
}

} // namespace
} // namespace corvane::test
