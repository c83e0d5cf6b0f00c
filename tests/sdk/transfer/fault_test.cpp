#include "transfer_test.h"

#include <gmock/gmock.h>

#include <set>

namespace corvane::test {
namespace {

using Kind = Fault::Kind;

struct FaultTest : TransferTest {
    ActionPtr uploadWatched() {
        client->upload(path, root, watched.listener());
        return watched.finished();
    }

    /// Runs `change` just before the file's first chunk is read for the n-th time.
    void beforeRead(int wanted, std::function<void()> change) {
        disk->intercept([wanted, change, reads = std::make_shared<std::atomic<int>>()](
                            Operation operation, const std::string&, std::uint64_t offset) {
            if (operation == Operation::Read && offset == 0 && ++*reads == wanted)
                change();
            return true;
        });
    }

    /// The download fails, leaves nothing behind, and spares a file that was there.
    void expectDownloadError(const NodePtr& node, Error error) {
        EXPECT_EQ(client.error(&Corvane::download, node->getHandle(), target / "new"), error);
        EXPECT_EQ(client.error(&Corvane::download, node->getHandle(), target.write("old", "mine")), error);
        EXPECT_EQ(downloaded(), Names{"old"});
        EXPECT_EQ(readFile(target / "old"), "mine");
    }

    // A file of several chunks is read once for its hash and once to be sent.
    static constexpr int sendingRead = 2;

    const std::string content = noise(5 * mebibyte + 7);
    const std::string path = local.write("file", content);
    Watched watched;
};

TEST_F(FaultTest, BrokenExchangesAreRepeated) {
    unsigned seed = 1;
    for (const Kind kind : {Kind::Status, Kind::DropRequest, Kind::DropAnswer, Kind::CutBody}) {
        for (const std::size_t size : {100UL, content.size()}) {
            SCOPED_TRACE(testing::Message() << "kind " << toNumber(kind) << ", size " << size);
            const std::string bytes = noise(size, ++seed);
            const int times = size > mebibyte ? 3 : 1;
            service.addFault({.kind = kind, .endpoint = "upload", .times = times});
            service.addFault({.kind = kind, .endpoint = "download", .times = times});
            EXPECT_TRUE(fetch(upload("other", bytes)) == bytes);
        }
    }
}

TEST_F(FaultTest, ARefusedChunkCostsAnAttempt) {
    service.addFault({.endpoint = "upload", .status = 404, .skip = 2});
    const ActionPtr action = uploadWatched();
    ASSERT_EQ(action->getError(), Error::Success);
    EXPECT_EQ(watched.errors(), 1);
    EXPECT_GT(watched.progressReports(), 2);
    EXPECT_EQ(action->getTransferredBytes(), content.size());
    EXPECT_TRUE(fetch(action->getNode()) == content);
}

TEST_F(FaultTest, AnUploadGivesUpAfterFourAttempts) {
    const std::function<void()> faults[] = {
        [&] { service.addFault({.endpoint = "upload", .status = 400, .times = service::always}); },
        [&] { service.failCommand("UPLM", Error::ServerBusy, service::always); },
        [&] { disk->fail(Operation::Read, path); },
    };
    for (const auto& fault : faults) {
        fault();
        watched = {};
        const ActionPtr action = uploadWatched();
        EXPECT_EQ(action->getError(), Error::InputOutput);
        EXPECT_EQ(watched.errors(), 3);
        EXPECT_EQ(*action->getList2(), Names{path});
        service.clearFaults();
    }
    EXPECT_EQ(filesInCloud(), 0U);
}

TEST_F(FaultTest, SomeFailuresEndAnUploadAtOnce) {
    service.failCommand("ADNM", Error::Forbidden);
    EXPECT_EQ(uploadWatched()->getError(), Error::Forbidden);

    service.setQuota(alice.account, mebibyte);
    const int chunks = service.count("upload");
    const ActionPtr overQuota = uploadWatched();
    EXPECT_EQ(overQuota->getError(), Error::QuotaExceeded);
    EXPECT_EQ(*overQuota->getList2(), Names{path});
    EXPECT_EQ(service.count("upload"), chunks);

    disk->fail(Operation::Open, path);
    const ActionPtr unreadable = uploadWatched();
    EXPECT_EQ(unreadable->getError(), Error::InputOutput);
    EXPECT_EQ(*unreadable->getList2(), Names{path});
    EXPECT_EQ(watched.errors(), 0);
}

TEST_F(FaultTest, AFileThatChangesWhileItIsReadIsSentAgainUnderANewKey) {
    beforeRead(sendingRead, [&] { flipByte(path, 10); });
    const ActionPtr action = uploadWatched();
    ASSERT_EQ(action->getError(), Error::Success);
    EXPECT_EQ(watched.errors(), 1);
    EXPECT_TRUE(fetch(action->getNode()) == readFile(path));

    // Both attempts began with the same bytes.
    const auto stored = blobs();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_NE(readFile(stored[0]).substr(0, 10), readFile(stored[1]).substr(0, 10));
}

TEST_F(FaultTest, AFileThatChangesItsSizeIsSentAsItEnds) {
    const std::pair<std::size_t, std::size_t> changes[] = {
        {3 * mebibyte, 4 * mebibyte}, {3 * mebibyte, 10}, {3 * mebibyte, 0}, {10, 20}, {10, 5}};
    unsigned seed = 1;
    for (const auto& [before, after] : changes) {
        SCOPED_TRACE(testing::Message() << before << " to " << after);
        local.write("file", noise(before, ++seed));
        disk->mend();
        beforeRead(before > mebibyte ? sendingRead : 1,
                   [&, size = after] { std::filesystem::resize_file(path, size); });
        const ActionPtr action = uploadWatched();
        ASSERT_EQ(action->getError(), Error::Success);
        EXPECT_EQ(action->getTotalBytes(), after);
        EXPECT_EQ(action->getTransferredBytes(), after);
        EXPECT_TRUE(fetch(action->getNode()) == readFile(path));
    }
}

TEST_F(FaultTest, AWrongAnswerFailsADownload) {
    const NodePtr node = uploadWatched()->getNode();
    const std::pair<Fault, Error> cases[] = {
        {{.kind = Kind::Status, .status = 404}, Error::InputOutput},
        {{.kind = Kind::ShortBody}, Error::InputOutput},
        {{.kind = Kind::CorruptBody}, Error::Unknown},
    };
    for (auto [fault, error] : cases) {
        fault.endpoint = "download";
        fault.skip = 3;
        fault.times = service::always;
        service.addFault(fault);
        expectDownloadError(node, error);
        service.clearFaults();
    }
    service.failCommand("DOWM", Error::TakenDown, 2);
    expectDownloadError(node, Error::Cryptographic);

    // Nothing of the failed downloads reaches the next.
    EXPECT_TRUE(fetch(node) == content);
}

TEST_F(FaultTest, StorageThatCutsOffEveryBodyFailsADownloadAfterAFewTries) {
    // One range, cut off as often as a download bears.
    constexpr int borne = 4;
    const std::string small = noise(100);
    const NodePtr smallNode = upload("small", small);
    service.addFault({.kind = Kind::CutBody, .endpoint = "download", .times = borne});
    EXPECT_TRUE(fetch(smallNode) == small);

    const NodePtr node = uploadWatched()->getNode();
    service.addFault({.kind = Kind::CutBody, .endpoint = "download", .times = service::always});
    expectDownloadError(node, Error::Incomplete);
    const auto listed =
        client.ok(&Corvane::getTransfersWithFilter, TransferDirection::Download, TransferSelection::Finished)
            ->getActions();
    ASSERT_EQ(listed->size(), 3U);
    for (const ActionPtr& action : *listed)
        EXPECT_EQ(action->getNumber2(), toNumber(TransferStatus::Finished));
    EXPECT_EQ(std::ranges::count(*listed, Error::Incomplete, &ActionData::getError), 2);
}

TEST_F(FaultTest, ADownloadUnderWayLeavesItsFileWhereItWas) {
    using std::filesystem::perms;
    const NodePtr node = uploadWatched()->getNode();
    std::mutex mutex;
    std::set<std::string> seen;
    Mailbox<std::string> writtenFiles;
    disk->intercept([&](Operation operation, const std::string& path, std::uint64_t) {
        const std::lock_guard lock(mutex);
        if (operation == Operation::Write && seen.insert(path).second)
            writtenFiles.put(path);
        return true;
    });
    const auto permissionsOf = [](const std::string& path) {
        return std::filesystem::status(path).permissions();
    };
    const std::string old = target.write("old", "mine");
    std::filesystem::permissions(old, perms::owner_read | perms::owner_write | perms::group_read);

    for (const std::string name : {"new", "old"}) {
        SCOPED_TRACE(name);
        const std::string path = target / name;
        const auto wanted = path == old ? permissionsOf(old) : permissionsOf(local.write("usual", ""));
        // What lies on the disk now is what a killed process would leave.
        stall("download", 2);
        client->download(node->getHandle(), path, watched.listener());
        const std::filesystem::path staged = writtenFiles.take();
        EXPECT_EQ(staged.parent_path(), target.path());
        EXPECT_THAT(staged.filename().string(),
                    testing::MatchesRegex("\\." + name + "\\.corvane-[0-9a-f]{16}\\.part"));
        EXPECT_EQ(permissionsOf(staged), perms::owner_read | perms::owner_write);
        if (path == old)
            EXPECT_EQ(readFile(old), "mine");
        else
            EXPECT_FALSE(std::filesystem::exists(path));

        service.clearFaults();
        EXPECT_EQ(watched.finished()->getError(), Error::Success);
        EXPECT_TRUE(readFile(path) == content);
        EXPECT_EQ(permissionsOf(path), wanted);
    }
    EXPECT_EQ(downloaded(), (Names{"new", "old"}));
    disk->mend();
}

TEST_F(FaultTest, AFlippedStoredByteIsNoticed) {
    const NodePtr node = uploadWatched()->getNode();
    flipByte(blobs().at(0), 2 * mebibyte + 1);
    expectDownloadError(node, Error::Unknown);
}

TEST_F(FaultTest, ADiskThatFailsEndsADownload) {
    const NodePtr node = uploadWatched()->getNode();
    disk->fillAfter(2 * mebibyte + 1);
    expectDownloadError(node, Error::InputOutput);
    disk->mend();
    disk->fail(Operation::Close, target.path());
    expectDownloadError(node, Error::InputOutput);

    const ActionPtr action = client.call(&Corvane::download, node->getHandle(), target / "missing/file");
    EXPECT_EQ(action->getError(), Error::InputOutput);
    EXPECT_EQ(*action->getList2(), Names{target / "missing/file"});
}

TEST_F(FaultTest, AStorageWhoseCertificateIsNotTrustedGetsNothing) {
    CorvaneSettings settings = client.getSettings();
    Deployment pinOnly = deployment();
    pinOnly.caFile.clear();
    settings.setDeployment(pinOnly);
    settings.setBasePath({});
    Client wary(settings);
    wary.resume(client.session);

    // The requests pass by their pin; the chunks fail until the client calls the connection lost.
    wary->upload(path, root, watched.listener());
    EXPECT_EQ(wary.events.take(EventType::ConnectivityChanged)->getState(), Connectivity::Lost);
    EXPECT_EQ(service.count("upload"), 0);
}

} // namespace
} // namespace corvane::test
