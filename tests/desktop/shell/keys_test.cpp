// What is typed on a page goes to that page alone: the hidden login page, and the pages and services that are
// not shown, take no keys and start nothing.
#include "desktop/shell/main_pages.h"
#include "desktop/support/test_program.h"
#include "login/login_manager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

/// Letters that no page shows, so that finding them anywhere means they landed there.
const QString typed = "xqz";

struct Keys : testing::Test, TestProgram {
    Keys() {
        const std::string path = local.write("notes.txt", "some notes");
        client.ok(&Corvane::upload, path, client.root());
    }

    LoginManager& login() { return window->manager<LoginManager>(); }

    /// A spot of the page's background, in the margin under its panels.
    void clickEmptySpot() {
        QQuickWindow& quick = window->quickWindow();
        QTest::mouseClick(&quick, Qt::LeftButton, {}, QPoint(quick.width() / 2, quick.height() - 3));
    }

    void typeAndConfirm() {
        for (const QChar letter : typed)
            QTest::sendKeyEvent(QTest::Click, &window->quickWindow(), Qt::Key_unknown, letter, {});
        window->press(Qt::Key_Return);
        window->press(Qt::Key_Enter);
        window->press(Qt::Key_Escape);
    }

    /// The fields that hold what was typed, shown or not.
    QStringList fieldsHoldingTheLetters() const {
        QStringList fields;
        for (const QQuickItem* item : window->quickWindow().findChildren<QQuickItem*>()) {
            if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
                item->property("text").toString().contains(typed))
                fields << item->objectName() + " (" + item->metaObject()->className() + ')';
        }
        return fields;
    }

    /// Types and presses Enter and Escape as a person does on each main page, after clicking an empty spot
    /// and a row. Nothing may reach a field, and no sign-in may start.
    void typeOnEveryMainPage() {
        const QSignalSpy loading(&login(), &LoginManager::loadingChanged);
        for (const MainPage& page : mainPages) {
            SCOPED_TRACE(page.name.toStdString());
            show(*window, page);
            clickEmptySpot();
            typeAndConfirm();
            window->click(page.row);
            typeAndConfirm();
            EXPECT_EQ(fieldsHoldingTheLetters(), QStringList());
            EXPECT_EQ(loading.size(), 0) << "a sign-in started";
            EXPECT_TRUE(login().getLoggedIn());
            EXPECT_FALSE(window->shows("loginButton"));
            EXPECT_EQ(window->errors, QStringList());
            window->press(Qt::Key_Escape);
        }
    }

    const TempFolder local;
};

TEST_F(Keys, ReachOnlyTheShownPageAfterASignInThroughTheLoginPage) {
    // Without the reminder of the recovery key, which would cover the window.
    store(setting::recoveryKeyValidate, true);
    open();
    window->type("loginEmail", toQString(alice.email));
    window->type("loginPassword", toQString(alice.password) + '\n');
    window->waitFor("New device...");
    window->type("popupField", "Study\n");
    window->waitFor("menuLogout");
    typeOnEveryMainPage();
}

TEST_F(Keys, ReachOnlyTheShownPageAfterAResumedSession) {
    openSignedIn();
    reopen();
    window->waitFor("menuLogout");
    typeOnEveryMainPage();
}

TEST_F(Keys, AFieldLeftBehindTakesNoMore) {
    openSignedIn();
    const QSignalSpy loading(&login(), &LoginManager::loadingChanged);
    window->click("menuSettings");
    window->type("New password", "a");
    window->click("menuTransfers");
    window->waitFor("There are no transfers in progress...");
    typeAndConfirm();
    EXPECT_EQ(fieldsHoldingTheLetters(), QStringList());

    // Enter in the logout popup's field would check the password and sign out.
    window->click("menuLogout");
    window->type("popupField", "a");
    window->press(Qt::Key_Escape);
    window->waitUntilGone("popupField");
    typeAndConfirm();
    EXPECT_EQ(fieldsHoldingTheLetters(), QStringList());
    EXPECT_EQ(loading.size(), 0);
    EXPECT_TRUE(login().getLoggedIn());
}

TEST_F(Keys, TheLoginPageShownAgainTakesTheAddressAndSignsIn) {
    openSignedIn();
    window->click("menuLogout");
    window->type("popupField", toQString(alice.password) + '\n');
    window->waitFor("loginButton");
    store(setting::recoveryKeyValidate, true);
    for (const QChar letter : toQString(alice.email))
        QTest::sendKeyEvent(QTest::Click, &window->quickWindow(), Qt::Key_unknown, letter, {});
    window->type("loginPassword", toQString(alice.password) + '\n');
    window->click("Accept");
    window->waitFor("menuLogout");
    show(*window, mainPages[1]);
    typeAndConfirm();
    EXPECT_EQ(fieldsHoldingTheLetters(), QStringList());
    EXPECT_TRUE(login().getLoggedIn());
}

} // namespace
} // namespace corvane::test
