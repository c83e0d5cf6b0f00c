#include "data/mutable_action_data.h"
#include "desktop/support/private_desktop.h"
#include "desktop/support/window.h"
#include "platform/private_folders.h"
#include "shell/action_error_text.h"
#include "shell/manager.h"
#include "shell/tray_menu.h"
#include "shell/utils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

QVariant evaluate(Window& window, const QString& expression) {
    QObject* scope = &window.quickWindow();
    return QQmlExpression(qmlContext(scope), scope, expression).evaluate();
}

TEST(Shell, ThePagesKnowEveryEnumeratorByItsValue) {
    const PrivateDesktop desktop;
    Window window(Deployment{});
    const QMetaObject& utils = Utils::staticMetaObject;
    ASSERT_GT(utils.enumeratorCount(), 0);
    for (int index = 0; index < utils.enumeratorCount(); ++index) {
        const QMetaEnum values = utils.enumerator(index);
        for (int key = 0; key < values.keyCount(); ++key)
            EXPECT_TRUE(
                evaluate(window, QString("Utils.c%1 === %2").arg(values.key(key)).arg(values.value(key)))
                    .toBool())
                << values.key(key);
    }
}

TEST(Shell, NodesAndFilesGetTheirPictures) {
    const PrivateDesktop desktop;
    Window window(Deployment{});
    const std::pair<QString, QString> cases[] = {{"Utils.cFILE, 'report.final.PDF'", "crvPDF"},
                                                 {"Utils.cFILE, 'a.docx'", "crvDoc"},
                                                 {"Utils.cFILE, 'a.tar.gz'", "crvFileEmpty"},
                                                 {"Utils.cFILE, 'Makefile'", "crvCode"},
                                                 {"Utils.cFILE, 'dot.'", "crvFile"},
                                                 {"Utils.cFILE, 'movie.mkv.part'", "crvFile"},
                                                 {"Utils.cSNAPSHOT, 'a.txt'", "crvCalendar"},
                                                 {"Utils.cINBOX, 'a.txt'", "crvTxt"},
                                                 {"Utils.cSECRETS_ROOT, ''", "crvSecret"},
                                                 {"Utils.cCLOUD_ROOT, ''", "crvFolder"}};
    for (const auto& [arguments, picture] : cases) {
        const QString url = evaluate(window, "Constants.getMimeType(" + arguments + ")").toString();
        EXPECT_EQ(url, "qrc:/mimetypes/mimetypes/" + picture + ".webp");
        EXPECT_FALSE(QImage(':' + QUrl(url).path()).isNull());
    }
}

TEST(Shell, SizesAndDurationsReadWell) {
    EXPECT_EQ(Manager::formatSize(1023), "1023 Bytes");
    EXPECT_EQ(Manager::formatSize(1536), "1.50 KB");
    EXPECT_EQ(Manager::formatSize((1ULL << 40) - 1), "1024.00 GB");
    EXPECT_EQ(Manager::formatDuration(3600), "1 hour(s), 0 second(s)");
    EXPECT_EQ(Manager::formatDuration(90061, 2), "1 day(s), 1 hour(s)");
    EXPECT_EQ(Manager::formatDuration(31535999, 1), "12 month(s)");
}

TEST(Shell, AFailedActionGetsItsOwnTextNoneOrTheGenericOne) {
    const auto textFor = [](ActionType type, Error error) {
        MutableActionData action(type);
        action.setError(error);
        return actionErrorText(action);
    };
    EXPECT_EQ(textFor(ActionType::Login, Error::NotFound), "The credentials provided are not correct");
    EXPECT_EQ(textFor(ActionType::UploadMetadata, Error::Forbidden), "");
    EXPECT_EQ(textFor(ActionType::Download, Error::Incomplete),
              "The storage broke off the download too many times. Please try again later");
    EXPECT_EQ(textFor(ActionType::ChangePassword, Error::Incomplete),
              "Sign in again with your email and password to change the password");
    EXPECT_EQ(textFor(ActionType::ChangePassword, Error::Forbidden),
              "Error in action CHANGE_PASSWORD: Forbidden");
    EXPECT_EQ(textFor(ActionType::RenameBackup, Error::Forbidden),
              "Error in action RENAME_BACKUP: Forbidden");
}

TEST(Shell, TheSessionSurvivesARestartWhereOnlyItsOwnerCanReadIt) {
    const PrivateDesktop desktop;
    {
        Application application(Deployment{});
        Manager::setSetting(setting::session, "the-master-key");
        Manager::setSetting(setting::device, 7);
    }
    int copies = 0;
    for (const auto& entry : fs::recursive_directory_iterator(desktop.home.path())) {
        if (entry.is_regular_file() && readFile(entry).find("the-master-key") != std::string::npos) {
            ++copies;
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(fs::status(platform::privateRoot().toStdString()).permissions(), fs::perms::owner_all);

    Application application(Deployment{});
    EXPECT_TRUE(Manager::hasSession());
    Manager::settings().clear();
    EXPECT_FALSE(Settings().value(setting::session).isValid());
}

TEST(Shell, AutostartIsAnEntryThatComesAndGoesAndAFailureIsTold) {
    const PrivateDesktop desktop;
    Application application(Deployment{});
    Manager manager;
    const std::string entry = desktop.home / ".config/autostart/Corvane.desktop";

    manager.setupStartup(true);
    EXPECT_THAT(readFile(entry), testing::HasSubstr(QCoreApplication::applicationFilePath().toStdString()));
    manager.setupStartup(false);
    EXPECT_FALSE(fs::exists(entry));

    fs::create_directory(entry);
    const QSignalSpy errors(&manager, &Manager::sendError);
    manager.setupStartup(true);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(manager.getStartup());
}

TEST(Shell, WithoutATrayClosingTheWindowIsTheExitCommand) {
    const PrivateDesktop desktop;
    Window window(Deployment{});
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the tests' desktop has a tray";
    const TrayMenu tray(&window.quickWindow());
    const auto closeAndAnswer = [&](QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [answer] {
            const auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question)
                return ADD_FAILURE() << "nothing asks whether to exit";
            question->button(answer)->click();
        });
        window.quickWindow().close();
    };

    closeAndAnswer(QMessageBox::No);
    EXPECT_EQ(desktop.exits, 0);
    EXPECT_TRUE(window.quickWindow().isVisible());
    EXPECT_NE(window.quickWindow().windowState(), Qt::WindowMinimized);
    closeAndAnswer(QMessageBox::Yes);
    EXPECT_EQ(desktop.exits, 1);
}

TEST(Shell, TheSpanishCatalogueIsBuiltIn) {
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(":/i18n/Backup_es_ES"));
    EXPECT_EQ(spanish.translate("CorvaneMenu", "Transfers"), "Procesos");
}

} // namespace
} // namespace corvane::test
