#include "desktop/backup/backup_page_test.h"

#include <QSignalSpy>

namespace corvane::test {
namespace {

struct Shutdown : BackupPageTest {
    Shutdown() {
        openSignedIn();
        create();
        alerts.emplace(&backups(), &BackupManager::showShutdownAlert);
    }

    void toggleMainSwitch() {
        window->click("Setup auto-shutdown");
        window->click("shutdownSwitch");
        window->click("closeDrawer");
    }

    void chooseBackup() {
        window->click("Shutdown disabled");
        window->waitFor("Shutdown enabled");
    }

    /// Answers come in order, so the check that followed the last run is over by then.
    void expectNoAlert() {
        bool answered = false;
        Manager::getSdk()->getTransfers(backups().onFinish([&](const Action&) { answered = true; }));
        waitUntil([&] { return answered; });
        EXPECT_TRUE(alerts->isEmpty());
    }

    /// A chosen backup runs, with the switch on, while an upload waits for the service.
    void runBesideASlowUpload() {
        toggleMainSwitch();
        chooseBackup();
        service.addFault({.kind = service::Fault::Kind::Delay, .endpoint = "upload", .delay = patience});
        Manager::getSdk()->upload(local.write("slow.bin", noise(5000)), client.root());
        ASSERT_TRUE(service.waitForCount("upload", 1));
        run();
        expectNoAlert();
    }

    std::optional<QSignalSpy> alerts;
};

TEST_F(Shutdown, NeedsBothTheSwitchAndTheBackup) {
    toggleMainSwitch();
    run();
    expectNoAlert();
    toggleMainSwitch();
    chooseBackup();
    run();
    expectNoAlert();
}

TEST_F(Shutdown, CountsDownCanBeCancelledAndOtherwisePowersOff) {
    toggleMainSwitch();
    chooseBackup();
    const QSignalSpy counts(&backups(), &BackupManager::reloadShutdownCount);
    run();
    waitUntil([&] { return !counts.isEmpty(); });
    window->press(Qt::Key_Escape);
    window->screenshot("backups-countdown");
    const QQuickItem& accept = window->waitFor("popupAccept");
    EXPECT_EQ(accept.property("pText"), "Shutdown in: " + counts.last()[0].toString());
    window->click("popupCancel");
    const auto countsSoFar = counts.size();

    run();
    window->waitFor("Shutdown computer");
    EXPECT_EQ(desktop.powerOffs, 0);
    while (desktop.powerOffs == 0)
        backups().onShutdown();
    EXPECT_EQ(counts.size() - countsSoFar, 29);
    EXPECT_EQ(counts.last()[0], 1);
}

TEST_F(Shutdown, WaitsForTheOtherTransfers) {
    runBesideASlowUpload();

    window->quickWindow().hide();
    service.clearFaults();
    waitUntil([&] { return window->quickWindow().isVisible(); });
    window->click("popupAccept");
    EXPECT_EQ(desktop.powerOffs, 1);
}

TEST_F(Shutdown, AlsoWhenTheLastTransferIsCancelled) {
    runBesideASlowUpload();

    Manager::getSdk()->cancelTransfers();
    window->waitFor("Shutdown computer");
    EXPECT_EQ(alerts->size(), 1);
}

} // namespace
} // namespace corvane::test
