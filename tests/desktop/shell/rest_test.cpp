// A window at rest draws nothing: each frame costs the processor, or keeps the graphics awake.
#include "desktop/shell/main_pages.h"
#include "desktop/support/test_program.h"
#include "login/login_manager.h"
#include "shell/manager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

/// What the page may still be finishing, such as a scroll bar that fades, ends within this much of the last
/// frame; a page that keeps drawing never leaves this long a gap.
constexpr int quietMilliseconds = 500;
constexpr int patienceMilliseconds = 20'000;
/// The span over which frames are counted. With the quiet moment before it, it stays within the time that a
/// message rests on the banner.
constexpr int restMilliseconds = 2'500;

struct Rest : testing::Test, TestProgram {
    Rest() {
        const std::string path = local.write("notes.txt", "some notes");
        client.ok(&Corvane::upload, path, client.root());
        openSignedIn();
        // The first ping lights the header's dot; it would otherwise come, a change, in the middle of a
        // count.
        auto& login = window->manager<LoginManager>();
        const QSignalSpy ping(&login, &LoginManager::sendPingStatus);
        login.onRegularChecksTimer();
        waitUntil([&] { return !ping.isEmpty(); }, "the first ping");
    }

    QQuickItem& banner() const { return *window->quickWindow().findChild<QQuickItem*>("banner"); }

    /// The message of the sign-in, and any after it, have slid in and out again.
    void waitUntilNoMessage() {
        waitUntil([&] { return !banner().isVisible(); }, "the banner to go");
    }

    /// Returns as soon as no manager has work under way and no frame has been drawn for a quiet moment; false
    /// if that never came.
    bool waitUntilQuiet() {
        QQuickWindow& quick = window->quickWindow();
        const auto managers = quick.findChildren<Manager*>();
        waitUntil([&] { return std::ranges::none_of(managers, &Manager::isLoading); }, "the managers' work");
        bool drawn = true;
        const auto connection = QObject::connect(&quick, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        QElapsedTimer patience;
        patience.start();
        while (drawn && patience.elapsed() < patienceMilliseconds) {
            drawn = false;
            drawn = QTest::qWaitFor([&] { return drawn; }, quietMilliseconds);
        }
        QObject::disconnect(connection);
        return !drawn;
    }

    int framesAtRest() {
        QQuickWindow& quick = window->quickWindow();
        int frames = 0;
        const auto connection = QObject::connect(&quick, &QQuickWindow::frameSwapped, [&] { ++frames; });
        // Counting over this span is the measurement itself.
        QTest::qWait(restMilliseconds);
        QObject::disconnect(connection);
        return frames;
    }

    const TempFolder local;
};

TEST_F(Rest, NoMainPageDrawsAtRestWithOrWithoutAMessageOnTheBanner) {
    for (const MainPage& page : mainPages) {
        SCOPED_TRACE(page.name.toStdString());
        show(*window, page);
        waitUntilNoMessage();
        EXPECT_TRUE(waitUntilQuiet()) << "it kept drawing";
        EXPECT_EQ(framesAtRest(), 0);

        QMetaObject::invokeMethod(&window->quickWindow(), "sendMessage", Q_ARG(QVariant, "All is well"));
        waitUntil([&] { return banner().property("shown").toReal() == 1; }, "the banner to rise");
        EXPECT_TRUE(waitUntilQuiet()) << "it kept drawing under the message";
        EXPECT_EQ(framesAtRest(), 0) << "with a message";
        EXPECT_EQ(banner().property("shown").toReal(), 1) << "the message went before the count ended";
        window->waitForMessage("All is well");
    }
}

} // namespace
} // namespace corvane::test
