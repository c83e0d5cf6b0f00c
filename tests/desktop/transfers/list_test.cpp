#include "desktop/cloud/cloud_page_test.h"
#include "support/local_tree.h"
#include "transfers/transfers_manager.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct TransferList : CloudPageTest {
    TransfersManager& transfers() { return window->manager<TransfersManager>(); }

    QString upload(const std::string& path) {
        Manager::getSdk()->upload(path, root);
        return toQString(path);
    }

    bool isKnown(Handle node) {
        std::optional<bool> known;
        Manager::getSdk()->getNode(node, whenFinished([&](const Action& found) { known = !failed(found); }));
        waitUntil([&] { return known.has_value(); });
        return *known;
    }

    QString download(Handle node, const std::string& name) {
        waitUntil([&] { return isKnown(node); }, "the other session's file");
        Manager::getSdk()->download(node, local / name);
        return toQString(local / name);
    }

    /// Until the faults are cleared.
    void holdUploads(int skip = 0) {
        service.addFault({.kind = service::Fault::Kind::Delay,
                          .endpoint = "upload",
                          .delay = 1h,
                          .skip = skip,
                          .times = service::always});
    }

    /// Waits until the page lists these, each as "file name STATUS".
    void expectRows(const QStringList& expected) {
        const auto rows = [this] {
            auto items =
                window->find("transferList")->property("contentItem").value<QQuickItem*>()->childItems();
            std::ranges::sort(items, {}, &QQuickItem::y);
            QStringList found;
            for (const QQuickItem* item : items) {
                if (const QVariant row = item->property("transfer"); row.isValid())
                    found << QFileInfo(row.value<TransferType>().name).fileName() + ' ' +
                                 item->property("statusText").toString();
            }
            return found;
        };
        waitUntil([&] { return rows() == expected; }, '[' + expected.join(", ") + ']');
    }

    QString overallProgress() { return window->find("overallProgress")->property("value").toString(); }
};

TEST_F(TransferList, ShowsFiltersAndClearsFinishedTransfers) {
    window->click("menuTransfers");
    window->waitFor("There are no transfers in progress...");
    upload(local.write("Café.txt", "twelve bytes"));
    expectRows({"Café.txt FINISHED"});
    window->waitFor("Transfer finished: 12 Bytes of 12 Bytes");
    upload(local.write("empty.txt", ""));
    expectRows({"empty.txt FINISHED", "Café.txt FINISHED"});
    const QString saved = download(makeFile("stored.txt"), "saved.txt");
    expectRows({"saved.txt FINISHED", "empty.txt FINISHED", "Café.txt FINISHED"});
    EXPECT_EQ(transfers().getTransfer(3).name, "");

    window->click("Downloads");
    expectRows({"saved.txt FINISHED"});
    window->click("open " + saved);
    EXPECT_THAT(desktop.openedUrls, ElementsAre(QUrl::fromLocalFile(QFileInfo(saved).path())));
    window->click("Uploads");
    window->waitFor("2 transfers");
    window->type("search", "CAFÉ");
    expectRows({"Café.txt FINISHED"});
    window->click("All transfers");
    window->type("search", "");
    expectRows({"saved.txt FINISHED", "empty.txt FINISHED", "Café.txt FINISHED"});

    window->click("Clear Transfers");
    expectRows({});
    window->waitForMessage("Transfers cleared successfully");
    EXPECT_FALSE(window->messages.contains("Transfers cleared successfully"));
}

TEST_F(TransferList, FollowsAndCancelsRunningTransfers) {
    window->click("menuTransfers");
    holdUploads(1);
    writeTree(local / "Album", {{"a.bin", noise(1000)}, {"b.bin", noise(1001)}});
    const QString album = upload(local / "Album");
    const QString counters = "[1 / 2] " + album;
    waitUntil([&] { return window->shows(counters + "/a.bin") || window->shows(counters + "/b.bin"); },
              "the counters");
    waitUntil([&] { return overallProgress() != "0"; }, "the overall progress");
    upload(local.write("second.bin", noise(2000)));
    const QString third = upload(local.write("third.bin", noise(3000)));
    waitUntil([&] { return transfers().getTransfersSize() == 3; });

    window->click("cancel " + third);
    window->waitForMessage("Transfer cancelled successfully");
    expectRows({"third.bin CANCELLED", "second.bin ACTIVE", "Album ACTIVE"});
    window->screenshot("transfers");
    window->click("Clear Transfers");
    expectRows({"second.bin ACTIVE", "Album ACTIVE"});
    window->click("Cancel all");
    expectRows({"second.bin CANCELLED", "Album CANCELLED"});
    waitUntil([&] { return overallProgress() == "0"; }, "the overall progress to end");
    EXPECT_FALSE(window->shows("cancel " + album));
}

TEST_F(TransferList, ADownloadThatArrivesDamagedIsNotCalledFinished) {
    const Handle file = makeFile("stored.bin", noise(5000));
    service.addFault(
        {.kind = service::Fault::Kind::CorruptBody, .endpoint = "download", .times = service::always});
    window->click("menuTransfers");
    download(file, "damaged.bin");
    expectRows({"damaged.bin FAILED"});
}

TEST_F(TransferList, AnnouncesEachBackupRunOnce) {
    writeTree(local / "Work", {{"a.txt", "a"}});
    const auto sdk = Manager::getSdk();
    const auto run = [&](const Action& created) {
        const Handle backup = created->getNode()->getHandle();
        sdk->authorizeBackup(backup, whenFinished([=](const Action&) {
                                 Manager::getSdk()->changeBackupStatus(backup, BackupStatus::Pending);
                             }));
    };
    sdk->createBackup("Work", 0, "0 0 0 29 2 *", local / "Work", 0, BackupStatus::Enabled, whenFinished(run));
    waitUntil([&] { return !desktop.balloons.isEmpty(); }, "the balloon");
    upload(local.write("later.txt", "text"));
    window->click("menuTransfers");
    expectRows({"later.txt FINISHED", "Work FINISHED"});
    ASSERT_EQ(desktop.balloons.size(), 1);
    EXPECT_THAT(desktop.balloons[0].toStdString(), HasSubstr("Work has finished with status: SUCCESS."));
}

TEST_F(TransferList, SpeaksSpanishAndForgetsWhoSignsOut) {
    reopenInSpanish();
    window->click("menuTransfers");
    download(makeFile("stored.txt"), "informe.txt");
    holdUploads();
    upload(local.write("vídeo.mp4", noise(3'000'000)));
    expectRows({"informe.txt FINALIZADA", "vídeo.mp4 ACTIVA"});
    window->screenshot("transfers-es");

    window->click("menuLogout");
    window->type("popupField", toQString(alice.password) + '\n');
    waitUntil([&] { return transfers().getTransfersSize() == 0; }, "an empty list");
}

} // namespace
} // namespace corvane::test
