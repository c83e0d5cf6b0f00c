#include "transfer_test.h"

#include <future>

namespace corvane::test {
namespace {

using Tags = std::vector<int32_t>;

constexpr int processorLimit = 10;
constexpr auto up = TransferDirection::Upload;
constexpr auto down = TransferDirection::Download;

/// For a state that no event announces.
void waitUntil(const std::function<bool()>& reached) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

struct SteeringTest : TransferTest {
    /// Starts to upload new content, and gives the tag.
    int32_t startUpload(Watched& watched, std::size_t size = 10) {
        ++files;
        client->upload(local.write(std::to_string(files), noise(size, files)), root, watched.listener());
        return watched.started()->getId();
    }

    void expectCancelled(Watched& watched, int32_t tag) {
        client.ok(&Corvane::cancelTransfer, tag);
        EXPECT_EQ(watched.finished()->getError(), Error::Cancelled);
    }

    Tags list(TransferDirection direction, TransferSelection selection) {
        Tags tags;
        const auto actions = client.ok(&Corvane::getTransfersWithFilter, direction, selection)->getActions();
        for (const ActionPtr& action : *actions)
            tags.push_back(action->getId());
        return tags;
    }

    unsigned files = 0;
};

TEST_F(SteeringTest, TenRunAtOnceAndTheNextTakesAFreedPlace) {
    stall("upload");
    std::vector<Watched> watched(processorLimit + 2);
    Tags tags;
    for (Watched& one : watched) {
        tags.push_back(startUpload(one));
        ASSERT_TRUE(service.waitForCount("upload", std::min<int>(tags.size(), processorLimit)));
    }
    waitUntil([&] { return list(up, TransferSelection::Queued).size() >= 2; });
    EXPECT_EQ(list(up, TransferSelection::Active), Tags(tags.begin(), tags.begin() + processorLimit));

    expectCancelled(watched.back(), tags.back());
    expectCancelled(watched.front(), tags.front());
    ASSERT_TRUE(service.waitForCount("upload", processorLimit + 1));
    service.clearFaults();
    for (int index = 1; index <= processorLimit; ++index)
        EXPECT_EQ(watched[index].finished()->getError(), Error::Success);
    EXPECT_EQ(filesInCloud(), std::size_t{processorLimit});
}

TEST_F(SteeringTest, ListsAndClears) {
    const ActionPtr first = client.ok(&Corvane::upload, local.write("a", "a"), root);
    const int32_t a = first->getId();
    const int32_t b = client.ok(&Corvane::upload, local.write("b", "b"), root)->getId();
    const int32_t fetched =
        client.ok(&Corvane::download, first->getNode()->getHandle(), target / "")->getId();
    stall("upload");
    Watched watched;
    const int32_t c = startUpload(watched);
    ASSERT_TRUE(service.waitForCount("upload", 3));
    const int32_t d = client.ok(&Corvane::upload, local.write("empty", ""), root)->getId();

    EXPECT_EQ(list(bothDirections, TransferSelection::All), (Tags{a, b, c, d, fetched}));
    EXPECT_EQ(list(up, TransferSelection::All), (Tags{c, d, b, a}));
    EXPECT_EQ(list(bothDirections, TransferSelection::Unfinished), Tags{c});

    client.ok(&Corvane::cancelTransfer, a);
    EXPECT_EQ(first->getError(), Error::Success);
    client.ok(&Corvane::cancelTransfersOfType, down);
    client.ok(&Corvane::clearFinishedTransfer, c);
    client.ok(&Corvane::clearFinishedTransfer, b);
    client.ok(&Corvane::clearFinishedTransfersOfType, down);
    EXPECT_EQ(list(bothDirections, TransferSelection::All), (Tags{a, c, d}));
    client.ok(&Corvane::clearFinishedTransfers);
    EXPECT_EQ(list(bothDirections, TransferSelection::All), Tags{c});

    client.ok(&Corvane::cancelTransfers);
    EXPECT_EQ(watched.finished()->getError(), Error::Cancelled);
    EXPECT_EQ(client.error(&Corvane::cancelTransfersOfType, TransferDirection{2}), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getTransfersWithFilter, up, TransferSelection{7}),
              Error::WrongParameters);
}

TEST_F(SteeringTest, AnUploadCanBeCancelledAtEveryStep) {
    for (const std::string step : {"GNFM", "UPLM", "upload", "ADNM"}) {
        SCOPED_TRACE(step);
        const int before = service.count(step);
        stall(step == "upload" ? step : "api", 0, step == "upload" ? "" : step);
        Watched watched;
        const int32_t tag = startUpload(watched, 6 * mebibyte);
        ASSERT_TRUE(service.waitForCount(step, before + 1));
        expectCancelled(watched, tag);
        service.clearFaults();
    }
    EXPECT_EQ(fetch(upload("next", "content")), "content");
}

TEST_F(SteeringTest, CancellingDuringAReadFreesThePlace) {
    for (int round = 0; round <= processorLimit; ++round) {
        const auto reading = std::make_shared<Mailbox<bool>>();
        std::promise<void> resume;
        disk->intercept([reading, resumed = resume.get_future().share()](Operation operation, auto&&...) {
            if (operation == Operation::Read) {
                reading->put(true);
                resumed.wait();
            }
            return true;
        });
        Watched watched;
        const int32_t tag = startUpload(watched);
        reading->take();
        expectCancelled(watched, tag);
        resume.set_value();
        disk->mend();
    }
    EXPECT_EQ(fetch(upload("next", "content")), "content");
    EXPECT_EQ(filesInCloud(), 1U);
}

TEST_F(SteeringTest, ACancelledDownloadLeavesTheFolderAsItWas) {
    const NodePtr node = upload("file", noise(12 * mebibyte));
    target.write("old", "mine");
    for (const char* name : {"old", "new"}) {
        const auto writing = std::make_shared<Mailbox<bool>>();
        disk->intercept([writing](Operation operation, auto&&...) {
            if (operation == Operation::Write)
                writing->put(true);
            return true;
        });
        stall("download", 6);
        Watched watched;
        client->download(node->getHandle(), target / name, watched.listener());
        writing->take();
        expectCancelled(watched, watched.started()->getId());
        EXPECT_EQ(downloaded(), Names{"old"});
        EXPECT_EQ(readFile(target / "old"), "mine");
        service.clearFaults();
    }
}

TEST_F(SteeringTest, ASlowDiskHoldsBackTheDownload) {
    constexpr int window = 12;
    const std::string content = noise(20 * mebibyte);
    const NodePtr node = upload("file", content);
    std::promise<void> resume;
    disk->intercept([resumed = resume.get_future().share()](Operation operation, auto&&...) {
        if (operation == Operation::Write)
            resumed.wait();
        return true;
    });
    Watched watched;
    client->download(node->getHandle(), target / "", watched.listener());
    const ActionPtr action = watched.started();
    waitUntil([&] { return action->getTransferredBytes() >= window * mebibyte; });
    client.ok(&Corvane::createFolder, root, "a round trip later");
    EXPECT_EQ(service.count("download"), window);

    resume.set_value();
    EXPECT_EQ(watched.finished()->getError(), Error::Success);
    EXPECT_TRUE(readFile(target / "file") == content);
}

TEST_F(SteeringTest, AnUploadThatWaitsForItsRetryHoldsNothingUp) {
    Client& patient = signIn(alice, settingsWith(1h));
    const auto startWaiting = [&](Watched& watched) {
        service.failCommand("UPLM", Error::ServerBusy);
        patient->upload(local.write("waits", "waits"), root, watched.listener());
        const ActionPtr action = watched.started();
        waitUntil([&] { return TransferStatus{action->getNumber2()} == TransferStatus::Retrying; });
        return action->getId();
    };
    Watched waiting;
    const int32_t tag = startWaiting(waiting);
    stall("upload");
    auto running = patient.start(&Corvane::upload, local.write("runs", "runs"), root);
    ASSERT_TRUE(service.waitForCount("upload", 1));

    patient.ok(&Corvane::cancelTransfer, tag);
    EXPECT_EQ(waiting.finished()->getError(), Error::Cancelled);
    service.clearFaults();
    EXPECT_EQ(await(std::move(running))->getError(), Error::Success);

    startWaiting(waiting);
    patient.close();
}

TEST_F(SteeringTest, LogoutCancelsAndForgetsAll) {
    const NodePtr node = upload("file", noise(6 * mebibyte, 99));
    stall("upload");
    stall("download", 2);
    Watched sending, fetching;
    startUpload(sending);
    client->download(node->getHandle(), target / "", fetching.listener());
    ASSERT_TRUE(service.waitForCount("upload", 7));
    ASSERT_TRUE(service.waitForCount("download", 6));

    client.ok(&Corvane::logout);
    EXPECT_EQ(sending.finished()->getError(), Error::Cancelled);
    EXPECT_EQ(fetching.finished()->getError(), Error::Cancelled);
    EXPECT_EQ(list(bothDirections, TransferSelection::All), Tags{});
    EXPECT_EQ(downloaded(), Names{});
}

TEST_F(SteeringTest, ClosingTheSdkInTheMiddleLeavesNoPartOfAFile) {
    const NodePtr node = upload("file", noise(12 * mebibyte, 99));
    stall("download", 8);
    Watched sending;
    client->download(node->getHandle(), target / "");
    ASSERT_TRUE(service.waitForCount("download", 8));
    startUpload(sending, 12 * mebibyte);
    client.close();
    EXPECT_EQ(downloaded(), Names{});
}

TEST_F(SteeringTest, ALimitThatIsSetInTheMiddleOfAFileLosesNothing) {
    constexpr int32_t kilobytesPerSecond = 4000;
    const std::string content = noise(6 * mebibyte);
    stall("upload");
    auto sending = client.start(&Corvane::upload, local.write("file", content), root);
    ASSERT_TRUE(service.waitForCount("upload", 4));
    client.ok(&Corvane::setUploadSpeedLimit, kilobytesPerSecond);
    service.clearFaults();
    const ActionPtr sent = await(std::move(sending));
    ASSERT_EQ(sent->getError(), Error::Success);
    client.ok(&Corvane::setUploadSpeedLimit, 0);

    stall("download");
    auto fetching = client.start(&Corvane::download, sent->getNode()->getHandle(), target / "");
    ASSERT_TRUE(service.waitForCount("download", 4));
    client.ok(&Corvane::setDownloadSpeedLimit, kilobytesPerSecond);
    service.clearFaults();
    EXPECT_EQ(await(std::move(fetching))->getError(), Error::Success);
    EXPECT_TRUE(readFile(target / "file") == content);
}

TEST_F(SteeringTest, SpeedLimitsAreKeptApart) {
    constexpr int32_t greatest = std::numeric_limits<int32_t>::max();
    client.ok(&Corvane::setUploadSpeedLimit, 500);
    client.ok(&Corvane::setDownloadSpeedLimit, greatest);
    EXPECT_EQ(client.error(&Corvane::setUploadSpeedLimit, -1), Error::WrongParameters);
    EXPECT_EQ(client.ok(&Corvane::getUploadSpeedLimit)->getNumber(), 500);
    EXPECT_EQ(client.ok(&Corvane::getDownloadSpeedLimit)->getNumber(), greatest);
    EXPECT_EQ(fetch(upload("file", "content")), "content");
}

} // namespace
} // namespace corvane::test
