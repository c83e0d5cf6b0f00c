#include "desktop/backup/backup_page_test.h"
#include "login/login_manager.h"
#include "shell/settings.h"

#include <QSignalSpy>

namespace corvane::test {
namespace {

using testing::IsEmpty;

struct BackupsPage : BackupPageTest {
    BackupsPage() { openSignedIn(); }

    /// Picks the entry that many places further down in a combo box.
    void pick(const QString& box, int steps) {
        window->click(box);
        for (int step = 0; step < steps; ++step)
            window->press(Qt::Key_Down);
        window->press(Qt::Key_Return);
    }

    QString textOf(const QString& field) { return window->waitFor(field).property("text").toString(); }
};

TEST_F(BackupsPage, ABackupIsCreatedRunBrowsedAndDownloaded) {
    window->waitFor("No backups have been set up yet. Click to create a new one.");
    window->screenshot("backups-empty");
    window->click("No backups have been set up yet. Click to create a new one.");
    EXPECT_FALSE(window->waitFor("submitBackup").property("pEnabled").toBool());
    window->click("selectFolder");
    window->choose({folder});
    window->type("backupSchedule", "00 12 29 02 *");
    window->waitFor(backups().parseCronExpr("00 12 29 02 *"));
    window->click("Start immediately");
    window->click("keepFewer");
    window->click("keepMore");
    window->click("keepMore");
    window->screenshot("backup-drawer");
    window->click("submitBackup");
    window->waitForMessage("Backup Documents successfully enabled and authorized");
    window->waitForMessage(" finished successfully");
    expectStatus("ENABLED");
    window->screenshot("backups-next");

    const NodePtr backup = stored("Documents");
    EXPECT_EQ(backup->getCronExpressionString(), onLeapDays);
    EXPECT_EQ(backup->getMaxSnapshots(), 2);

    window->click("kind/Last snapshots");
    expectStatus("SUCCESS");
    expectLines(1);
    window->screenshot("backups-last");
    window->click("Browse");
    window->waitFor("letter.txt");
    window->click("Options");
    window->click("Download");
    const TempFolder restored;
    window->choose({restored.path().string()});
    const auto copy = restored.path() / backups().getSnapshot(0).name.toStdString();
    for (const char* file : {"letter.txt", "taxes/2024.txt"}) {
        const std::string original = readFile(std::filesystem::path(folder) / file);
        waitUntil([&] { return exists(copy / file) && readFile(copy / file) == original; }, file);
    }
    EXPECT_THAT(window->errors, IsEmpty());
}

TEST_F(BackupsPage, ABackupIsChangedDisabledEnabledAndDeleted) {
    create();
    local.write("Photos/cat.txt", "miaow");
    window->click("Modify");
    EXPECT_EQ(textOf("backupSchedule"), onLeapDays);
    window->click("selectFolder");
    window->choose({local / "Photos"});
    window->click("submitBackup");
    window->waitForMessage("Backup Photos successfully modified");
    EXPECT_EQ(stored("Photos")->getLocalPathString(), local / "Photos");

    window->click("Disable");
    window->waitForMessage("Backup Photos successfully disabled");
    expectStatus("DISABLED");
    window->click("Enable");
    window->waitForMessage("Backup Photos successfully enabled and authorized");
    expectStatus("ENABLED");

    // Another backup takes the first line while the question is open.
    window->click("Delete");
    window->screenshot("backup-delete");
    client.ok(&Corvane::createBackup, "Sooner", 0, "0 0 12 1 * *", folder, 0, BackupStatus::Disabled);
    waitUntil([&] { return backups().getSnapshotsCount() == 2; });
    window->click("popupAccept");
    window->waitForMessage("Backup Photos successfully deleted");
    window->waitUntilGone("line/Photos");
    expectLines(1);
    EXPECT_THAT(window->errors, IsEmpty());
}

TEST_F(BackupsPage, NoDrawerOutlastsTheSession) {
    create();
    window->click("Modify");
    window->click("selectDate");
    window->waitFor("acceptDate");
    window->manager<LoginManager>().logout();
    window->waitFor("loginButton");
}

TEST_F(BackupsPage, TheDrawerPreviewsTheScheduleFromTheStartDate) {
    window->click("newBackup");
    pick("schedulePresets", 4);
    EXPECT_THAT(textOf("backupSchedule").toStdString(), testing::MatchesRegex("[0-9]{2} [0-9]{2} 1 \\* \\*"));
    window->type("backupSchedule", "30 9 * * *");
    window->type("backupStart", "010220400000");
    window->click("selectDate");
    window->click("nextMonth");
    window->click("pickDay3");
    window->type("backupTime", "2500");
    EXPECT_FALSE(window->waitFor("acceptDate").property("pEnabled").toBool());
    window->type("backupTime", "1000");
    window->screenshot("backup-date");
    window->click("acceptDate");
    EXPECT_EQ(textOf("backupStart"), "03/03/2040 10:00");
    window->waitFor("10/3/2040 09:30:00");
    EXPECT_TRUE(window->shows("4/3/2040 09:30:00"));
    EXPECT_FALSE(window->shows("3/3/2040 09:30:00"));
    window->click("day5");
    window->waitFor("[Undefined] | 09:30:00");

    window->type("backupSchedule", "30 99 * * *");
    window->waitFor("This schedule has no runs.");
    EXPECT_THAT(window->errors, IsEmpty());
}

TEST_F(BackupsPage, BadSchedulesAndIdentifiersAreRefused) {
    const std::pair<const char*, const char*> schedules[] = {
        {"* 5 * * * *", "Every second and every minute backups are not allowed"},
        {"*/5 * * * *", "Every second and every minute backups are not allowed"},
        {"0 5  * * * *", "Error in action CREATE_BACKUP: Invalid cron expression"},
        {"0 25 * * *", "Error in action CREATE_BACKUP: Invalid cron expression"},
        {"0 0 12 31 13 *", "Error in action CREATE_BACKUP: Invalid cron expression"},
    };
    for (const auto& [schedule, error] : schedules) {
        backups().createBackup("Documents", "1/1/2020 00:00", schedule, toQString(folder), 0, false);
        window->waitForError(error);
    }
    const QString backup = toDecimal(create());
    backups().modifyBackup(backup, "Documents", "1/1/2020 00:00", "0 0 24 * * *", toQString(folder), 0,
                           false);
    window->waitForError("Error in action MODIFY_BACKUP: Invalid cron expression");
    backups().runBackup("abc");
    window->waitForError("Error in action RUN_BACKUP: Invalid Id");
    // Nothing reached the service, whose refusal would speak of the name.
    EXPECT_FALSE(window->errors.join('\n').contains("special characters"))
        << window->errors.join('\n').toStdString();
    EXPECT_EQ(stored("Documents")->getCronExpressionString(), onLeapDays);
}

TEST_F(BackupsPage, TheListIsNarrowedBySearchDeviceAndDay) {
    create("Leap");
    create("Twice", "0 0 8,20 15 * *");
    Client& desk = signIn(alice);
    desk.ok(&Corvane::registerDevice, "Desk");
    desk.ok(&Corvane::createBackup, "Remote", 0, onLeapDays, "/srv", 0, BackupStatus::Enabled);
    window->click("line/Remote");
    expectStatus("EXTERNAL");
    EXPECT_FALSE(window->shows("Run"));
    window->screenshot("backups-several");

    window->type("Search...", "twi");
    expectLines(1);
    expectStatus("ENABLED");

    window->click("Select device");
    window->waitFor("popupSelector");
    pick("popupSelector", backups().getDevice(0).name == "Laptop" ? 1 : 2);
    window->screenshot("backups-device");
    window->click("popupAccept");
    window->waitFor("Filter by device: Laptop");
    expectLines(2);

    window->click("Calendar");
    window->click("nextMonth");
    window->click("pickDay15");
    window->screenshot("backups-calendar");
    window->click("acceptDate");
    const QString day = QDate::currentDate().addMonths(1).toString("15/M/yyyy");
    window->waitFor("Filter by date: " + day);
    window->waitFor("Laptop | " + day + " 20:00:00");
    expectLines(2);
    EXPECT_FALSE(window->shows("line/Leap"));

    window->click("Calendar");
    window->click("Reset");
    expectLines(3);
}

TEST_F(BackupsPage, OnlyAFolderChosenOnThisComputerIsRead) {
    const Handle backup = create();
    local.write("Private/diary.txt", "secret");
    client.ok(&Corvane::changeBackupPath, backup, local / "Private");
    client.ok(&Corvane::deauthorizeBackup, backup);
    expectStatus("BLOCKED");
    reopen();
    expectStatus("BLOCKED");

    window->click("Unblock");
    window->click("popupAccept");
    window->choose({folder});
    expectStatus("ENABLED");
    run();

    std::filesystem::remove_all(folder);
    reopen();
    expectStatus("BLOCKED");
    EXPECT_THAT(Manager::getSetting(setting::authorizedBackups).toStringList(), IsEmpty());
}

TEST_F(BackupsPage, BackupsFireAfterARestart) {
    const Handle backup = create();
    quit();
    client.ok(&Corvane::changeBackupSchedule, backup, 0, "0/2 * * * * *");
    reopen();
    window->waitForMessage(" finished successfully");
}

TEST_F(BackupsPage, BackupsFireAfterAFullReload) {
    const Handle backup = create();
    // This list authorises nothing.
    window->click("kind/Last snapshots");
    expectLines(0);
    client.close();
    const QSignalSpy restored(&window->manager<LoginManager>(), &LoginManager::deviceRestored);
    service.forceFullReload();
    Manager::getSdk()->ping();
    waitUntil([&] { return !restored.isEmpty(); });

    signIn(alice).ok(&Corvane::changeBackupSchedule, backup, 0, "0/2 * * * * *");
    window->waitForMessage(" finished successfully");
}

TEST_F(BackupsPage, AReadOnlyUserCanOnlyBrowse) {
    create();
    openSignedInAs(join(client, bob, AccessLevel::ReadOnly));
    window->waitFor("Browse");
    window->waitUntilGone("newBackup");
    for (const char* control : {"Run", "Modify", "Delete", "Select device"})
        EXPECT_FALSE(window->shows(control)) << control;
}

TEST_F(BackupsPage, SpeaksSpanish) {
    create();
    run();
    reopenInSpanish();
    const auto look = [this](const QString& button, const QString& picture) {
        window->click(button);
        window->screenshot(picture + "-es");
        window->press(Qt::Key_Escape);
    };
    expectStatus("ACTIVADO");
    window->screenshot("backups-next-es");
    look("Modificar", "backup-drawer");
    look("Calendario", "backups-calendar");
    look("Notificaciones por email", "backups-mail");
    look("Configurar el apagado automático", "backups-shutdown");
    window->click("kind/Últimas instantáneas");
    look("Descargar informe", "backup-report");
}

} // namespace
} // namespace corvane::test
