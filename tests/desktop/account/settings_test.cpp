#include "desktop/account/account_test.h"
#include "platform/private_folders.h"
#include "shell/utils.h"
#include "support/authenticator.h"
#include "support/command.h"
#include "support/forwarding_proxy.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvane::test {
namespace {

using testing::IsEmpty;

struct SettingsPage : AccountTest {
    SettingsPage() { showSettings(); }

    void changePassword(const QString& password, const QString& confirmation) {
        window->type("New password", password);
        window->type("Confirm password", confirmation);
        window->click("Change password");
    }

    /// What a camera pointed at the window would read.
    std::string scanWindow() {
        const std::string picture = local / "window.png";
        window->quickWindow().grabWindow().save(toQString(picture));
        return runCommand({"zbarimg", "--quiet", "--raw", "--oneshot", "--nodbus", picture}).output;
    }

    std::string startEnrolment() {
        window->click("Enable 2FA");
        const std::string url = textOf("twoFactorLink").toStdString();
        EXPECT_EQ(scanWindow(), url);
        return url;
    }

    void enterCode(const std::string& code) {
        window->type("Six-digit code", toQString(code) + '\n');
        window->waitUntilGone("Six-digit code");
    }

    Error signInWith(const std::string& password) {
        return newClient().error(&Corvane::login, alice.email, password);
    }
};

TEST_F(SettingsPage, ThePasswordChangesOnlyWhenBothFieldsHoldIt) {
    changePassword("Lantern 1907!", "Lantern 1970!");
    window->waitForError("Passwords do not match");
    window->click("Change password"); // With the fields emptied.
    waitForRefusal();
    EXPECT_EQ(signInWith(alice.password), Error::Success);

    changePassword("Lantern 1907!", "Lantern 1907!");
    window->waitForMessage("Password changed successfully");
    EXPECT_EQ(signInWith("Lantern 1907!"), Error::Success);
    EXPECT_EQ(signInWith(alice.password), Error::NotFound);
}

TEST_F(SettingsPage, TheSecondFactorIsEnrolledFromTheQrCodeOnTheScreen) {
    constexpr int codePeriod = 30;
    service.setTime(service.time());
    const QString qrCode = platform::dataFolder() + "/qr.svg";
    startEnrolment();
    window->press(Qt::Key_Escape);
    waitUntil([&] { return !QFile::exists(qrCode); }, "the abandoned QR code to go");
    const std::string refused = startEnrolment();
    enterCode(authenticatorCode(refused, service.time() + 10 * codePeriod));
    waitForRefusal();
    window->waitFor("Two-Factor Authentication disabled");
    EXPECT_FALSE(QFile::exists(qrCode));

    const std::string url = startEnrolment();
    enterCode(authenticatorCode(url, service.time()));
    window->waitFor("Two-Factor Authentication enabled");
    EXPECT_NE(signInWith(alice.password), Error::Success);

    service.setTime(service.time() + 2 * codePeriod);
    window->click("Disable 2FA");
    enterCode(authenticatorCode(url, service.time()));
    window->waitFor("Two-Factor Authentication disabled");
    EXPECT_EQ(signInWith(alice.password), Error::Success);
}

TEST_F(SettingsPage, TheReminderReturnsUntilTheRightRecoveryKeyIsPasted) {
    const auto keyOf = [](Client& user) { return toQString(user.ok(&Corvane::getRecoveryKey)->getText()); };
    window->click("openRecoveryKey");
    window->type("popupField", keyOf(signIn(bob)));
    window->click("Validate key");
    window->waitForError("The recovery key is not correct");
    EXPECT_EQ(textOf("popupField"), "");

    reopen();
    window->type("popupField", ' ' + keyOf(client).insert(5, QChar::Nbsp) + ' ');
    window->click("Validate key");
    window->waitForMessage("Your recovery key has been successfully validated");

    reopen();
    window->waitFor("menuSettings");
}

TEST_F(SettingsPage, TheAccountsAddressesGoToTheBrowserAndTheClipboard) {
    window->click("Recover Account");
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const auto email = QByteArray::fromStdString(alice.email)
                           .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    EXPECT_TRUE(desktop.openedUrls[0].toString().endsWith("/recover?email=" + email));

    window->click("shareAccount");
    window->click("Copy URL");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              toQString(client.ok(&Corvane::getAccountInfo)->getLink()));
}

TEST_F(SettingsPage, TheCryptoSchemeIsThatOfLaterUploads) {
    window->click("encryption/AES-128");
    window->waitForMessage("Crypto scheme set successfully");
    waitUntil([&] { return window->find("encryption/AES-128")->property("current").toBool(); });

    Client& later = signIn(alice);
    const auto file = later.ok(&Corvane::upload, local.write("a.txt", "text"), later.root())->getNode();
    EXPECT_EQ(file->getCrypto(), Utils::AES_128);
}

TEST_F(SettingsPage, AProxyCarriesTheTrafficUnlessItIsDead) {
    ForwardingProxy dead;
    dead.stop();
    window->type("IP Address", "127.0.0.1");
    window->type("Port", QString::number(dead.port()));
    window->click("Setup proxy");
    window->waitForError("TEST_PROXY");

    const ForwardingProxy proxy("ann", "secret");
    window->type("Port", QString::number(proxy.port()));
    window->click("Requires authentation");
    window->type("Email", "ann");
    window->type("Password", "secret");
    window->click("Setup proxy");
    window->waitForMessage("Auth Proxy set successfully");
    const std::size_t before = proxy.bytesForwarded();
    EXPECT_TRUE(askProgram(&Corvane::ping)->getError().isSuccess());
    EXPECT_GT(proxy.bytesForwarded(), before);

    window->click("Delete proxy");
    window->waitForMessage("Proxy removed successfully");
}

TEST_F(SettingsPage, BandwidthLimitsAreSetRefusedAndDeleted) {
    const auto limits = [&] {
        return std::pair<int, int>(askProgram(&Corvane::getUploadSpeedLimit)->getNumber(),
                                   askProgram(&Corvane::getDownloadSpeedLimit)->getNumber());
    };
    const auto setLimits = [&](const QString& upload, const QString& download) {
        window->type("Upload limit (KB/s)", upload);
        window->type("Download limit (KB/s)", download);
        window->click("Setup bandwidth");
    };
    setLimits("250", "4000");
    window->waitForMessage("Bandwidth set successfully");
    setLimits("100", "12.5");
    window->waitForError("Bandwith is not valid");
    setLimits("-1", "100");
    window->waitForError("SET_TRANSFER_SPEED_LIMIT");
    EXPECT_EQ(limits(), std::pair(250, 4000));

    window->click("Delete bandwidth");
    window->waitForMessage("Bandwidth set successfully");
    EXPECT_EQ(limits(), std::pair(0, 0));
}

TEST_F(SettingsPage, ASessionThatEndsMovesToTheOtherList) {
    const auto sessions = client.ok(&Corvane::getSessionInfo);
    const int open = static_cast<int>(sessions->getLoginSessions()->size());
    const int ended = static_cast<int>(sessions->getLogoutSessions()->size());
    window->click("Get sessions");
    waitForRows("sessionList", open);

    client.ok(&Corvane::logout);
    window->click("sessions/Logout sessions");
    waitForRows("sessionList", ended + 1);
    window->click("sessions/Login sessions");
    waitForRows("sessionList", open - 1);
}

TEST_F(SettingsPage, AutostartAndDebuggingOutlastTheRun) {
    window->click("autostart/Enabled");
    window->waitForMessage("Autostart is enabled");
    window->click("debug/Enabled");

    reopen();
    showSettings();
    EXPECT_TRUE(window->waitFor("autostart/Enabled").property("current").toBool());
    EXPECT_TRUE(window->waitFor("debug/Enabled").property("current").toBool());
    window->click("debug/Disabled");
}

TEST_F(SettingsPage, TheLanguageChangesOnlyWithARestart) {
    const auto chooseSpanish = [&] {
        window->click("language");
        window->click("Spanish");
    };
    chooseSpanish();
    window->click("Cancel");
    EXPECT_EQ(window->waitFor("language").property("pSelectorText"), "English");
    EXPECT_EQ(desktop.restarts, 0);

    chooseSpanish();
    window->click("Restart now");
    EXPECT_EQ(desktop.restarts, 1);
    EXPECT_EQ(login().getLanguage(), Utils::ESP);
}

TEST_F(SettingsPage, DeletingTheAccountLeadsToTheLoginPage) {
    window->click("Delete account");
    window->click("Cancel");
    EXPECT_EQ(signInWith(alice.password), Error::Success);

    window->click("Delete account");
    window->click("popupAccept");
    expectSignedOut();
    EXPECT_EQ(signInWith(alice.password), Error::NotFound);
}

TEST_F(SettingsPage, AGuestIsNotOfferedWhatIsTheOwners) {
    const QStringList owners = {"Get sessions", "Get account log", "Get invoices",
                                "Enable 2FA",   "encryption",      "Delete account"};
    for (const QString& control : owners)
        window->waitFor(control);

    openSignedInAs(join(client, bob, AccessLevel::ReadOnly));
    showSettings();
    window->waitFor("Change password");
    for (const QString& control : owners)
        EXPECT_FALSE(window->shows(control)) << control.toStdString();
    askProgram(&Corvane::ping);
    EXPECT_THAT(window->errors, IsEmpty());
}

} // namespace
} // namespace corvane::test
