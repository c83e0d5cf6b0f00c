#pragma once

#include "account/account_manager.h"
#include "desktop/login/login_test.h"

namespace corvane::test {

constexpr int monthlyPersonalPlan = 1;

/// The program, signed in as alice. `client` is another session of hers.
struct AccountTest : LoginTest {
    AccountTest() { openSignedIn(); }

    AccountManager& account() { return window->manager<AccountManager>(); }

    void showSettings() {
        window->click("menuSettings");
        waitUntil([&] { return !account().getAccount().handle.isEmpty(); }, "the account's record");
        waitUntilSignedIn();
    }

    QString textOf(const QString& control) { return window->waitFor(control).property("text").toString(); }
    bool isEnabled(const QString& button) { return window->waitFor(button).property("pEnabled").toBool(); }

    void waitForRows(const QString& list, int count) {
        waitUntil([&] { return window->shows(list) && window->find(list)->property("count") == count; },
                  QString("%1 rows in %2").arg(count).arg(list));
    }

    /// Waits for the banner's error, whatever it says.
    void waitForRefusal() { window->waitForError(""); }

    Handle makeFolder(const std::string& name) {
        return client.ok(&Corvane::createFolder, client.root(), name)->getNode()->getHandle();
    }

    /// Makes an operation on the program's own SDK object, and waits for it.
    ActionPtr askProgram(void (Corvane::*operation)(ActionListener*)) {
        ActionPtr answer;
        std::invoke(operation, *Manager::getSdk(), whenFinished([&](ActionPtr action) { answer = action; }));
        waitUntil([&] { return answer != nullptr; }, "the SDK's answer");
        return answer;
    }

    const TempFolder local;
};

} // namespace corvane::test
