#include "backup/backup_manager.h"
#include "desktop/login/login_test.h"
#include "shell/tray_menu.h"
#include "shell/utils.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QStandardPaths>

namespace corvane::test {
namespace {

const QString noBackupsInSpanish = "Todavía no hay ningún backup. Haz clic para crear uno.";

/// Signed in through the login page, as a person does it.
struct StoredSession : LoginTest {
    StoredSession() {
        open();
        enterCredentials(alice.email, alice.password);
        nameDevice("Study");
        session = login().getSession();
    }

    /// The file that holds the session where there is no key store, as on the test desktop.
    static QString storedFileText() {
        QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   "/Corvane/SESSION");
        return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void expectResumed() {
        waitUntilSignedIn();
        EXPECT_TRUE(login().getLoggedIn());
        EXPECT_EQ(login().getSession(), session);
        EXPECT_FALSE(window->shows("loginButton"));
    }

    QString session;
};

TEST_F(StoredSession, OutlastsEveryKindOfRestart) {
    ASSERT_FALSE(session.isEmpty());
    EXPECT_EQ(storedFileText(), session);

    window->click("menuSettings");
    window->click("language");
    window->click("Spanish");
    window->click("Restart now");
    EXPECT_EQ(desktop.restarts, 1);
    reopen();
    expectResumed();
    window->waitFor(noBackupsInSpanish);

    TrayMenu tray(&window->quickWindow());
    const QList<QAction*> entries = tray.actions();
    const auto scale150 = std::ranges::find(entries, "Scale: 150%", &QAction::text);
    ASSERT_NE(scale150, entries.end());
    (*scale150)->trigger();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    qunsetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(desktop.restarts, 2);
    reopen();
    expectResumed();

    reopen();
    expectResumed();
    window->waitFor(noBackupsInSpanish);
}

TEST_F(StoredSession, OutlastsASignInThatFailsWhileTheFirstChoosesItsDevice) {
    login().logoutProcess();
    expectSignedOut();
    store(setting::recoveryKeyValidate, true);
    enterCredentials(alice.email, alice.password);
    window->waitFor("Select device");
    // As a stray key on the login page would, a second sign-in fails while the first one's device is chosen.
    login().login(toQString(alice.email), "wrong");
    window->waitForError("The credentials provided are not correct");
    window->click("Accept");
    waitUntilSignedIn();
    session = login().getSession();
    ASSERT_FALSE(session.isEmpty());

    reopen();
    expectResumed();
}

TEST_F(StoredSession, IsTheOneInUseAfterTheChoiceOfADeviceWasLeftAndTheUserSignsInAgain) {
    login().logoutProcess();
    expectSignedOut();
    leaveTheChoiceOfADevice(alice, "Select device");
    // The same user again, while the SDK still holds the session of the first sign-in.
    enterCredentials(alice.email, alice.password);
    window->waitFor("Select device");
    window->click("Accept");
    waitUntilSignedIn();
    session = login().getSession();
    ASSERT_FALSE(session.isEmpty());
    EXPECT_EQ(storedFileText(), session);

    reopen();
    expectResumed();
}

TEST_F(StoredSession, IsNotEndedByASignInAskedForWhileSignedIn) {
    const TempFolder local;
    local.write("Documents/letter.txt", "Dear Bob");
    auto& backups = window->manager<BackupManager>();
    backups.createBackup("Documents", "1/1/2020 00:00", "0 0 12 29 2 *", toQString(local / "Documents"), 0,
                         false);
    window->waitForMessage("Backup Documents");
    const auto waitUntilEnabled = [&] {
        waitUntil([&] { return window->waitFor("backupStatus").property("statusText") == "ENABLED"; },
                  "the backup to be enabled");
    };
    waitUntilEnabled();
    const QStringList authorised = Manager::getSetting(setting::authorizedBackups).toStringList();
    ASSERT_FALSE(authorised.isEmpty());
    const qulonglong device = Manager::getSetting(setting::device).toULongLong();

    // The login page is hidden; only a key that reaches it by mistake could send these.
    login().login("", "");
    login().login(toQString(alice.email), "wrong");
    login().login2fa(toQString(alice.email), toQString(alice.password), "123456");
    // Answered after any of them that went out.
    Action check;
    Manager::getSdk()->checkPassword(alice.password,
                                     login().onFinish([&](const Action& action) { check = action; }));
    waitUntil([&] { return check != nullptr; }, "a password check sent after them");
    EXPECT_TRUE(login().getLoggedIn());
    EXPECT_EQ(login().getSession(), session);
    EXPECT_EQ(Manager::getSetting(setting::authorizedBackups).toStringList(), authorised);
    EXPECT_EQ(Manager::getSetting(setting::device).toULongLong(), device);

    reopen();
    expectResumed();
    waitUntilEnabled();
    EXPECT_EQ(window->errors, QStringList());
}

} // namespace
} // namespace corvane::test
