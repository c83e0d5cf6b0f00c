#pragma once

#include "desktop/support/private_desktop.h"
#include "desktop/support/window.h"
#include "support/test_cloud.h"

namespace corvane::test {

/// The program on a desktop of its own, beside a service of its own.
///
///     struct DriveTest : testing::Test, TestProgram {
///         DriveTest() { openSignedIn(); }
///     };
///
///     client.ok(&Corvane::createFolder, client.root(), "Letters");
///     window->click("Letters");
class TestProgram : public TestCloud {
public:
    /// Opens the window on whatever is stored: at first nothing, so it shows the login page.
    void open();

    /// Opens the window and waits until alice is signed in on `device`, with her recovery key confirmed.
    void openSignedIn();

    /// The same for the session of `other`, which the program takes over: make no further use of that client.
    void openSignedInAs(Client& other);

    void quit() { window.reset(); }

    /// As a new run of the program. If a session is stored, waits until it has been resumed.
    void reopen();
    void reopenInSpanish();

    /// Writes a setting, whether or not the program runs.
    void store(const QString& key, const QVariant& value);

    PrivateDesktop desktop;

    /// Another session of alice's.
    Client& client = signIn(alice);

    /// The device named "Laptop", once signed in. `client` has registered it, so it is selected there too.
    Handle device = 0;

    /// What the next window is opened with.
    Deployment programDeployment = deployment();

    std::optional<Window> window;

private:
    void openSession(const std::string& session, Client& registrar);
};

} // namespace corvane::test
