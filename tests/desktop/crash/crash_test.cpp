#include "desktop/support/test_program.h"
#include "platform/private_folders.h"
#include "shell/crash_dialog.h"
#include "shell/crash_handling.h"
#include "support/command.h"
#include "support/local_tree.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <csignal>

namespace corvane::test {
namespace {

using testing::HasSubstr;

QStringList cacheFiles() {
    return QDir(platform::privateRoot()).entryList({"cloud-v*"});
}

/// The built program, in a process group that also holds whatever it starts.
class RunningProgram : public QProcess {
public:
    explicit RunningProgram(const std::filesystem::path& deployment) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CORVANE_DEPLOYMENT", deployment.c_str());
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        environment.insert("QV4_FORCE_INTERPRETER", "1"); // A stack cannot be walked through compiled QML.
        setProcessEnvironment(environment);
        setChildProcessModifier([] { setpgid(0, 0); });
        setStandardErrorFile(errorFile);
        start((buildFolder() / "desktop/corvane").c_str(), {});
        if (!waitForStarted(-1))
            throw std::runtime_error("cannot start the program");
        group = static_cast<pid_t>(processId());
    }

    ~RunningProgram() override {
        ::kill(-group, SIGKILL);
        waitForFinished();
    }

    void crash() const { tgkill(group, group, SIGSEGV); }

    /// Qt names every widget that it paints.
    bool hasPainted(const char* widget) const {
        return readFile(errorFile.toStdString()).find(widget) != std::string::npos;
    }

private:
    const TempFolder folder;
    const QString errorFile = QString::fromStdString(folder / "errors");
    pid_t group = 0;
};

struct Crash : testing::Test, TestProgram {};

TEST_F(Crash, LeavesAReportThatIsSentAfterTheNextSignIn) {
    openSignedIn();
    quit();
    const int loads = service.count("GENM");
    {
        RunningProgram program(service.deploymentFile());
        waitUntil([&] { return service.count("GENM") > loads; }, "the program to load the cloud");
        ASSERT_FALSE(cacheFiles().isEmpty());
        program.crash();
        waitUntil([&] { return program.state() == QProcess::NotRunning; }, "the program to end");
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        waitUntil([&] { return program.hasPainted("QPushButton"); }, "the crash dialog");
    }
    EXPECT_EQ(cacheFiles(), QStringList());
    EXPECT_THAT(readFile(platform::logFolder().toStdString() + "/corvane_backtraces.txt"),
                HasSubstr("Corvane has crashed: Timestamp"));

    const std::filesystem::path reports = platform::crashReportFolder().toStdString();
    ASSERT_EQ(readTree(reports).size(), 1);
    const std::string name = readTree(reports).begin()->first;
    EXPECT_THAT(runCommand({"sha224sum", reports / name}).output, testing::StartsWith(name + ' '));

    reopen();
    waitUntil([&] { return std::filesystem::is_empty(reports); }, "the report to be sent");
    const LocalTree received = readTree(serviceFolder() / "crash-reports");
    ASSERT_EQ(received.size(), 1);
    // The signal may come deep in a binding, below the frames that fit: any named frame shows the names.
    EXPECT_THAT(received.begin()->second,
                testing::AllOf(HasSubstr("Application name: com.corvane.desktop 3110000"),
                               HasSubstr("Exception [0xB] at "),
                               testing::ContainsRegex("\\[0x[0-9A-F]+\\] _Z[0-9A-Za-z_]+"),
                               testing::ContainsRegex("\\[bt] [0-9]+ corvane\\(\\+0x")));
}

struct CrashRecovery : testing::Test {
    /// As the fresh process, with `user` at the dialog. False if none is shown.
    bool recover(const QDateTime& time, const std::function<void(QDialog&)>& user) {
        bool isShown = false;
        const QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            isShown = true;
            user(dynamic_cast<CrashDialog&>(*QApplication::activeModalWidget()));
        });
        recoverFromCrash(report, application.getSettings(), time);
        return isShown;
    }

    static void click(QDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        dialog.reject();
    }

    static void restart(QDialog& dialog) { click(dialog, "Restart Corvane (recommended)"); }
    static void close(QDialog& dialog) { click(dialog, "Close Corvane"); }

    PrivateDesktop desktop;
    Application application{Deployment{}};
    const QDateTime now = QDateTime::currentDateTime();
    const QString report = "<b>Exception [0xB]</b>\n[bt] 1 corvane(+0x10) [0x5510]\n";
};

TEST_F(CrashRecovery, OffersNoRestartWithinTwoMinutesOfTheLastCrash) {
    EXPECT_TRUE(recover(now, restart));
    EXPECT_FALSE(recover(now.addMSecs(120'000), restart));
    EXPECT_FALSE(recover(now.addMSecs(240'000), restart));
    EXPECT_TRUE(recover(now.addMSecs(360'001), close));
    EXPECT_FALSE(recover(now, restart));
    EXPECT_EQ(desktop.restarts, 1);
    EXPECT_EQ(desktop.exits, 4);
}

TEST_F(CrashRecovery, RestartsByItselfEvenAfterTheReportWasCopied) {
    recover(now, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QTextEdit*>()->toPlainText(), report);
        click(dialog, "Copy crash report");
        auto* countdown = dialog.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(dialog.isVisible() && countdown->isActive());
        EXPECT_EQ(countdown->interval(), 30'000);
        countdown->start(0);
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    EXPECT_EQ(desktop.restarts, 1);
}

TEST_F(CrashRecovery, ADismissedDialogDoesNotCountAsAChoice) {
    recover(now, [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(desktop.exits, 1);
    EXPECT_TRUE(recover(now, close));
    EXPECT_EQ(desktop.restarts, 0);
}

} // namespace
} // namespace corvane::test
