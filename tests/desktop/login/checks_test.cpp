#include "desktop/login/login_test.h"
#include "shell/version.h"
#include "support/publisher.h"

namespace corvane::test {
namespace {

struct RegularChecks : LoginTest {
    RegularChecks() {
        programDeployment.storeUrl = "https://store.invalid";
        openSignedIn();
    }
};

TEST_F(RegularChecks, TheHeaderShowsTheLastPing) {
    service.setTime(service.time());
    const auto ping =
        signalAfter(login(), &LoginManager::sendPingStatus, [&] { login().onRegularChecksTimer(); });
    EXPECT_EQ(ping.first(), Manager::formatEpochSeconds(service.time()));
}

TEST_F(RegularChecks, AnAccountWithoutCreditIsSignedOut) {
    service.setSuspended(alice.account, true);
    login().onRegularChecksTimer();
    window->waitForError("Your account has expired");
    expectSignedOut();
}

TEST_F(RegularChecks, ASignedUpdateIsAnnounced) {
    Publisher(*this, version::applicationId).publish(4'020'000, {{"corvane", "new"}}, "Faster backups.");
    const auto offer =
        signalAfter(login(), &LoginManager::updateApp, [&] { login().onRegularChecksTimer(); });
    EXPECT_EQ(offer, QVariantList({"4.2", "Faster backups."}));
    window->click("Install update now");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl("https://store.invalid")});
}

TEST_F(RegularChecks, TheOutcomeOfAnInstallationIsShown) {
    reopenInSpanish();
    login().installUpdate();
    window->waitFor("No se pudo actualizar Corvane Desktop");
    window->screenshot("update-error-es");
    window->click("Cerrar");

    emit login().updateInstalled();
    window->screenshot("update-installed-es");
    window->click("Reiniciar ahora");
    EXPECT_EQ(desktop.restarts, 1);
    emit login().updateApp("3.12", "Faster.");
    window->screenshot("update-es");
}

} // namespace
} // namespace corvane::test
