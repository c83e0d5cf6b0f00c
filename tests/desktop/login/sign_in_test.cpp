#include "desktop/login/login_test.h"
#include "support/authenticator.h"

#include <fstream>

namespace corvane::test {
namespace {

using SignIn = LoginTest;

TEST_F(SignIn, NamesTheDeviceComesBackSignedInAndSignsOut) {
    open();
    window->screenshot("login");
    enterCredentials(alice.email, "wrong");
    window->waitForError("The credentials provided are not correct");
    enterCredentials(alice.email, alice.password);
    window->waitFor("New device...");
    window->screenshot("new-device");
    EXPECT_FALSE(login().getLoggedIn());
    nameDevice("Study");
    window->waitForMessage("Device selected: Study");
    EXPECT_EQ(Manager::getSetting(setting::userName), "Alice Example");

    reopen();
    window->waitForMessage("Device selected: Study");
    const std::string session = login().getSession().toStdString();
    const auto cachedFile = login().getDataFolder().toStdString() + "/decrypted";
    std::ofstream{cachedFile};
    window->click("menuLogout");
    window->screenshot("logout");
    window->type("popupField", toQString(alice.password) + '\n');
    window->waitForMessage("Logout successfully");
    expectSignedOut();
    EXPECT_FALSE(std::filesystem::exists(cachedFile));
    EXPECT_NE(newClient().error(&Corvane::resumeSession, session), Error::Success);
}

TEST_F(SignIn, OffersTheAccountsDevicesAndNoticesANameInUse) {
    client.ok(&Corvane::registerDevice, "Attic");
    const Handle study = client.ok(&Corvane::registerDevice, "Study")->getNode()->getHandle();
    open();
    enterCredentials(alice.email, alice.password);
    window->waitFor("Select device");
    window->screenshot("select-device");
    window->press(Qt::Key_Escape);
    enterCredentials(alice.email, alice.password);
    window->waitFor("Select device");
    window->press(Qt::Key_Escape);

    login().registerDevice("Study");
    window->waitFor("Device already exists");
    window->click("Cancel");
    window->click("popupSelector");
    window->click("Study");
    window->click("Accept");
    waitUntilSignedIn();
    EXPECT_EQ(Manager::getSetting(setting::device).toULongLong(), study);
}

TEST_F(SignIn, AsksForTheSecondFactor) {
    constexpr int nextPeriod = 30;
    service.setTime(service.time());
    const auto url = client.ok(&Corvane::generate2faUrl)->getTextString();
    client.ok(&Corvane::enable2fa, std::stoi(authenticatorCode(url, service.time())));
    service.setTime(service.time() + nextPeriod);

    open();
    enterCredentials(alice.email, alice.password);
    window->type("popupField", "12345\n");
    window->waitForError("must be a 6-digit numeric code");

    enterCredentials(alice.email, alice.password);
    window->waitFor("Validate");
    window->screenshot("two-factor");
    window->type("popupField", toQString(authenticatorCode(url, service.time())) + '\n');
    nameDevice("Study");
}

TEST_F(SignIn, AServiceThatIsDownIsToldAndTheStoredSessionOutlastsIt) {
    openSignedIn();
    quit();
    service.stop();
    open();
    window->waitForError("The service cannot be reached");
    window->waitFor("Logging in...");
    EXPECT_FALSE(window->shows("loadingCover"));

    service.start();
    waitUntilSignedIn();
}

TEST_F(SignIn, ABlockedAccountLeadsToThePaymentPage) {
    service.setSuspended(alice.account, true);
    open();
    enterCredentials(alice.email, alice.password);
    window->click("Set payment");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl(toQString(programDeployment.webUrl + "/login"))});
    expectSignedOut();
}

TEST_F(SignIn, ABlockedAccountLeadsToThePaymentPageAlsoAfterAnotherLeftTheChoiceOfADevice) {
    service.setSuspended(bob.account, true);
    open();
    leaveTheChoiceOfADevice(alice, "New device...");
    enterCredentials(bob.email, bob.password);
    window->click("Set payment");
    expectSignedOut();
}

TEST_F(SignIn, ASessionThatEndedElsewhereLeadsBackToTheLoginPage) {
    openSignedIn();
    waitUntilSignedIn();
    const QString session = login().getSession();
    Client& twin = newClient();
    twin.ok(&Corvane::resumeSession, session.toStdString());
    window->click("openContacts");
    window->waitFor("Contact list");
    twin.ok(&Corvane::logout);
    login().onRegularChecksTimer();
    window->waitForError("Your session has ended");
    expectSignedOut();

    store(setting::session, session);
    store(setting::device, qulonglong{device});
    reopen();
    expectSignedOut();
}

TEST_F(SignIn, SigningOutStopsTheSyncedFoldersEvenWithoutThePasswordOrAnAnswer) {
    const Handle folder = client.ok(&Corvane::createFolder, client.root(), "Work")->getNode()->getHandle();
    client.ok(&Corvane::manageFolderSync, folder);
    openSignedIn();
    store(setting::syncPrefix + toDecimal(folder), "/work");
    store(setting::syncPrefix + "12345", "/deleted");
    store(setting::syncHashPrefix + "work", "hash");

    window->click("menuLogout");
    window->type("popupField", "forgotten\n");
    window->waitFor("Logout error");
    window->screenshot("logout-error");
    service.addFault({.command = "LOOM", .status = 403});
    window->click("popupCancel");
    expectSignedOut();
    EXPECT_FALSE(signIn(alice).ok(&Corvane::getNode, folder)->getNode()->isSynced());
}

TEST_F(SignIn, TheDeviceIsSelectedAgainAfterAFullReload) {
    openSignedIn();
    client.close();
    signalAfter(login(), &LoginManager::deviceRestored, [&] {
        service.forceFullReload();
        Manager::getSdk()->ping();
    });
    Action current;
    Manager::getSdk()->getCurrentDevice(login().onFinish([&](const Action& action) { current = action; }));
    waitUntil([&] { return current != nullptr; });
    ASSERT_TRUE(current->getNode());
    EXPECT_EQ(current->getNode()->getHandle(), device);
}

TEST_F(SignIn, SpeaksTheStoredLanguage) {
    reopenInSpanish();
    window->waitFor("Privacidad para tus datos.");
    window->screenshot("login-es");
    window->click("Corvane Desktop 3.11.0");
    window->screenshot("version-log-es");
    login().installTranslator(0, true);
    EXPECT_EQ(desktop.restarts, 1);
    reopen();
    window->waitFor("Privacy for your data.");
}

} // namespace
} // namespace corvane::test
