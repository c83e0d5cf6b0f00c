#include "folders_fixture.h"

namespace corvane::test {
namespace {

using DownloadFolderTest = FoldersFixture;

TEST_F(DownloadFolderTest, FillsAFolderThatExists) {
    const Handle top = uploadTop({{"both", "cloud"}, {"sub/new", "1"}});
    writeTree(target / "top", {{"both", "local and longer"}, {"sub/old", "2"}});

    client.ok(&Corvane::download, top, target / "top");

    EXPECT_TRUE(holdsTree(target / "top", {{"both", "cloud"}, {"sub/new", "1"}, {"sub/old", "2"}}));
}

TEST_F(DownloadFolderTest, BringsTheRestAndFailsWhenAFileIsCorrupt) {
    constexpr std::size_t size = 200'000;
    const Handle top = uploadTop({{"good", "1"}, {"corrupt", noise(size)}, {"sub/good", "2"}});
    corruptStoredFile(size);

    const ActionPtr download = client.call(&Corvane::download, top, target / "");

    EXPECT_EQ(download->getError(), Error::Unknown);
    EXPECT_THAT(*download->getList2(), testing::ElementsAre(target / "top/corrupt"));
    EXPECT_TRUE(holdsTree(target / "top", {{"good", "1"}, {"sub/good", "2"}}));
}

TEST_F(DownloadFolderTest, FailsWhenTheDiskDoes) {
    const Handle top = uploadTop({{"large", noise(2 * mebibyte)}, {"a/b/c", "1"}});

    EXPECT_EQ(client.error(&Corvane::download, top, target / "missing/top"), Error::InputOutput);
    disk->fail(Operation::CreateFolder, "deep/a/b");
    EXPECT_EQ(client.error(&Corvane::download, top, target / "deep"), Error::InputOutput);
    disk->fillAfter(mebibyte);
    EXPECT_EQ(client.error(&Corvane::download, top, target / "full"), Error::InputOutput);
    EXPECT_FALSE(readTree(target / "full").contains("large"));
}

TEST_F(DownloadFolderTest, FailsWhenTheTreeCannotBeLoaded) {
    const Handle top = uploadTop({{"sub/file", "1"}});
    Client& other = signIn(alice);
    service.failCommand("GENM", Error::TemporarilyUnavailable);

    EXPECT_EQ(other.error(&Corvane::downloadWithName, top, target / "", "top"),
              Error::TemporarilyUnavailable);
}

TEST_F(DownloadFolderTest, LeavesOnlyWholeFilesWhenCancelledOrSignedOut) {
    const LocalTree tree = smallFiles(60, 20);
    const Handle top = uploadTop(tree);
    for (const auto end : {&Corvane::cancelTransfers, &Corvane::logout}) {
        const TempFolder into;
        const auto waitUntilHeld = hold("download", 15);
        auto download = client.start(&Corvane::download, top, into / "top");
        waitUntilHeld();
        client.ok(end);

        EXPECT_EQ(await(std::move(download))->getError(), Error::Cancelled);
        for (const auto& [name, content] : readTree(into / "top"))
            EXPECT_TRUE(name.ends_with('/') || content == tree.at(name)) << name;
        service.clearFaults();
    }
}

TEST_F(DownloadFolderTest, TheProgramCanEndInTheMiddleOfDownloadsAndLeavesNoPartialFile) {
    const Handle top = uploadTop({{"file", noise(1000)}});
    const Handle file = childOf(top, "file");
    hold("download");
    client->download(top, target / "");
    client->downloadZip(top, target / "");
    client->readStream(file, 0, 1);
    ASSERT_TRUE(service.waitForCount("download", 3));

    client.close();

    EXPECT_TRUE(holdsTree(target.path(), {{"top/", ""}}));
}

} // namespace
} // namespace corvane::test
