#pragma once

#include "desktop/support/test_program.h"
#include "login/login_manager.h"
#include "login/user_manager.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace corvane::test {

struct LoginTest : testing::Test, TestProgram {
    LoginManager& login() { return window->manager<LoginManager>(); }
    UserManager& user() { return window->manager<UserManager>(); }

    /// Without the reminder of the recovery key, which would cover the window.
    void enterCredentials(const std::string& email, const std::string& password) {
        store(setting::recoveryKeyValidate, true);
        window->type("loginEmail", toQString(email));
        window->type("loginPassword", toQString(password) + '\n');
    }

    /// Answers the popup of an account that has no device yet.
    void nameDevice(const QString& name) {
        window->waitFor("New device...");
        store(setting::recoveryKeyValidate, true);
        window->type("popupField", name + '\n');
        waitUntilSignedIn();
    }

    /// Signs in, and closes with Escape the popup that asks for a device, which the SDK's session outlives.
    void leaveTheChoiceOfADevice(const TestUser& user, const QString& popup) {
        enterCredentials(user.email, user.password);
        window->waitFor(popup);
        window->press(Qt::Key_Escape);
        window->waitUntilGone(popup);
    }

    void waitUntilSignedIn() {
        window->waitFor("menuLogout");
        waitUntil([&] { return !user().getUser().email.isEmpty(); }, "the user's record");
    }

    void expectSignedOut() {
        window->waitFor("loginButton");
        EXPECT_FALSE(login().getLoggedIn());
        EXPECT_EQ(login().getSession(), "");
    }

    /// Does `cause` and returns the arguments of the signal that follows.
    template <class Sender, class Signal>
    QVariantList signalAfter(Sender& sender, Signal signal, const std::function<void()>& cause) {
        const QSignalSpy spy(&sender, signal);
        cause();
        waitUntil([&] { return !spy.isEmpty(); }, spy.signal());
        return spy.first();
    }
};

} // namespace corvane::test
