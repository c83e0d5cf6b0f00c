#include "folders_fixture.h"
#include "transfer/upload_read_ahead.h"

#include <sys/stat.h>

#include <ranges>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;
using UploadFolderTest = FoldersFixture;

TEST_F(UploadFolderTest, LeavesOutLitterPipesAndLinkCyclesAndNothingElse) {
    LocalTree kept{{"thumbs_db", "1"}, {"Thumbs.db", "2"}, {"xDS_Store", "3"}, {"sub/file", "4"}};
    const std::string top = writeTop(kept);
    writeTop({{".DS_Store", "litter"}, {"sub/thumbs.db", "litter"}});
    ASSERT_EQ(mkfifo((top + "/pipe").c_str(), S_IRWXU), 0);
    fs::create_directory_symlink("..", top + "/sub/cycle");
    fs::create_directory_symlink("sub", top + "/twin");
    kept["twin/file"] = "4";

    EXPECT_EQ(fetch(client.ok(&Corvane::upload, top, client.root())->getNode()->getHandle()), kept);
}

TEST_F(UploadFolderTest, IsNamedByItsLastComponentOrByTheCaller) {
    const std::string top = writeTop({{"file", "1"}});

    EXPECT_EQ(client.ok(&Corvane::upload, top + '/', client.root())->getNode()->getName(), "top");
    EXPECT_EQ(client.error(&Corvane::upload, top + '/', client.root()), Error::AlreadyExists);
    client.ok(&Corvane::uploadWithName, top, client.root(), "other");

    EXPECT_EQ(fetch(client.root()), (LocalTree{{"top/file", "1"}, {"other/file", "1"}}));
}

TEST_F(UploadFolderTest, UploadsTheRestAndFailsWhenAnEntryCannotBeRead) {
    const std::string top = writeTop({{"good", "1"}, {"bad/file", "2"}});
    const struct {
        Operation operation;
        std::string path;
        LocalTree uploaded;
    } cases[] = {{Operation::Scan, top + "/bad", {{"good", "1"}, {"bad/", ""}}},
                 {Operation::Stat, top + "/bad", {{"good", "1"}}},
                 {Operation::Open, top + "/bad/file", {{"good", "1"}, {"bad/", ""}}}};

    for (const auto& [operation, path, uploaded] : cases) {
        const std::string name = std::to_string(toNumber(operation));
        disk->fail(operation, path);
        const ActionPtr upload = client.call(&Corvane::uploadWithName, top, client.root(), name);
        disk->mend();

        SCOPED_TRACE(name);
        EXPECT_EQ(upload->getError(), Error::InputOutput);
        EXPECT_THAT(*upload->getList2(), UnorderedElementsAre(path));
        EXPECT_EQ(fetch(upload->getNode()->getHandle()), uploaded);
    }
}

TEST_F(UploadFolderTest, FailsOverQuotaWithWhatFitted) {
    service.setQuota(alice.account, mebibyte);

    const std::string top = writeTop({{"small", "1"}, {"large", noise(2 * mebibyte)}});
    const ActionPtr upload = client.call(&Corvane::upload, top, client.root());

    EXPECT_EQ(upload->getError(), Error::QuotaExceeded);
    EXPECT_EQ(fetch(upload->getNode()->getHandle()), (LocalTree{{"small", "1"}}));
}

TEST_F(UploadFolderTest, FailsWhenItsFolderCannotBeCreated) {
    const std::string top = writeTop({{"file", "1"}});
    service.failCommand("ADNM", Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::upload, top, client.root()), Error::Forbidden);

    client.ok(&Corvane::upload, target.write("top", "a file"), client.root());
    EXPECT_EQ(client.error(&Corvane::upload, top, client.root()), Error::AlreadyExists);
    EXPECT_EQ(fetch(client.root()), (LocalTree{{"top", "a file"}}));
}

TEST_F(UploadFolderTest, AddsOnlyWhatIsNewToAFolderThatAppearedMeanwhile) {
    const std::string top = writeTop({{"both", "local"}, {"sub/new", "1"}});
    writeTree(target / "top", {{"both", "cloud"}, {"sub/old", "2"}});
    std::promise<void> checked, appeared;
    int stats = 0;
    disk->intercept([&](Operation operation, const std::string& path, uint64_t) {
        if (operation == Operation::Stat && path == top && ++stats == 2) { // After the check of the name.
            checked.set_value();
            appeared.get_future().wait();
        }
        return true;
    });

    auto upload = client.start(&Corvane::upload, top, client.root());
    await(checked.get_future());
    signIn(alice).ok(&Corvane::upload, target / "top", client.root());
    client.events.take(EventType::NodesAdded);
    appeared.set_value();

    EXPECT_EQ(await(std::move(upload))->getError(), Error::Success);
    disk->mend();
    EXPECT_EQ(fetch(client.root()),
              (LocalTree{{"top/both", "cloud"}, {"top/sub/new", "1"}, {"top/sub/old", "2"}}));
}

// The files near the front of the queue are prepared: they ask for their addresses, and send their content a
// few at a time. Those that run when it comes to that send their own.
constexpr int running = 10;
constexpr int prepared = int{UploadReadAhead::distance};
constexpr int sentAhead = int{UploadReadAhead::sendingAtOnce};
constexpr int files = prepared + 3 * running;

TEST_F(UploadFolderTest, PreparesFilesAheadButSendsTenRunningAndTenAheadAtATime) {
    const LocalTree tree = smallFiles(files, 1);
    hold("upload");
    auto upload = client.start(&Corvane::upload, writeTop(tree), client.root());
    ASSERT_TRUE(service.waitForCount("UPLM", prepared));
    ASSERT_TRUE(service.waitForCount("upload", running + sentAhead));
    EXPECT_EQ(service.count("upload"), running + sentAhead);
    service.clearFaults();

    const ActionPtr finished = await(std::move(upload));
    ASSERT_EQ(finished->getError(), Error::Success);
    EXPECT_EQ(fetch(finished->getNode()->getHandle()), tree);
}

TEST_F(UploadFolderTest, SendsWhatFilesHoldNowThoughTheyWereReadAhead) {
    LocalTree tree = smallFiles(files, 1);
    hold("upload");
    auto upload = client.start(&Corvane::upload, writeTop(tree), client.root());
    ASSERT_TRUE(service.waitForCount("upload", running + sentAhead));
    // Those of the contents sent ahead, and those of files read later. A file that was only touched is read
    // again too, and its content must not go where the first was sent.
    bool touch = false;
    for (auto& [path, content] : tree | std::views::drop(running)) {
        const fs::path file = source / ("top/" + path);
        if ((touch = !touch))
            fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
        else
            fs::rename(target.write("next", content += " and more"), file);
    }
    service.clearFaults();

    const ActionPtr finished = await(std::move(upload));
    ASSERT_EQ(finished->getError(), Error::Success);
    EXPECT_EQ(fetch(finished->getNode()->getHandle()), tree);
}

// Content sent ahead is not sent again: not when a file waits long for its turn, nor when another action
// ends.
TEST_F(UploadFolderTest, SendsEachFileOnceOnASlowLine) {
    const LocalTree tree = smallFiles(files, 1);
    service.addFault({.kind = Fault::Kind::Delay,
                      .command = "ADNM",
                      .delay = std::chrono::milliseconds(300),
                      .times = service::always});
    const ActionPtr finished = client.call(&Corvane::upload, writeTop(tree), client.root());
    ASSERT_EQ(finished->getError(), Error::Success);
    EXPECT_EQ(fetch(finished->getNode()->getHandle()), tree);
    EXPECT_EQ(service.count("upload"), files);
}

TEST_F(UploadFolderTest, KeepsWhatASecondUploadSentAheadWhenTheFirstEnds) {
    const LocalTree tree = smallFiles(40, 1);
    hold("upload");
    auto first =
        client.start(&Corvane::uploadWithName, target.write("single", "one file"), client.root(), "single");
    ASSERT_TRUE(service.waitForCount("upload", 1));
    auto second = client.start(&Corvane::upload, writeTop(tree), client.root());
    ASSERT_TRUE(service.waitForCount("upload", running + sentAhead));
    service.clearFaults();
    ASSERT_EQ(await(std::move(first))->getError(), Error::Success);
    const ActionPtr finished = await(std::move(second));
    ASSERT_EQ(finished->getError(), Error::Success);
    EXPECT_EQ(fetch(finished->getNode()->getHandle()), tree);
    EXPECT_EQ(service.count("upload"), 1 + 40);
}

TEST_F(UploadFolderTest, CanBeCancelledAtAnyPoint) {
    const std::string top = writeTop(smallFiles(60, 40));
    int attempt = 0;
    for (const auto& [where, skip] : {std::pair{"ADNM", 0}, {"ADNM", 1}, {"UPLM", 0}, {"upload", 5}}) {
        const auto waitUntilHeld = hold(where, skip);
        auto upload = client.start(&Corvane::uploadWithName, top, client.root(), std::to_string(++attempt));
        waitUntilHeld();
        client.ok(&Corvane::cancelTransfers);
        EXPECT_EQ(await(std::move(upload))->getError(), Error::Cancelled) << where << skip;
        client.ok(&Corvane::clearFinishedTransfers);
        service.clearFaults();
        client.ok(&Corvane::createFolder, client.root(), "after" + std::to_string(attempt));
    }
    EXPECT_EQ(fetch(uploadTop({})), smallFiles(60, 40));
}

} // namespace
} // namespace corvane::test
