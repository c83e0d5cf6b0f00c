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
    // The sessions of the tests carry no desktop's name, so the one used last is shown: a second later than
    // the others, the program's own is.
    service.setTime(service.time() + 1);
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

/// The payment checks ask through the second SDK object, which is given a session of bob's.
struct PaymentChecks : LoginTest {
    PaymentChecks() {
        open();
        bool resumed = false;
        Manager::getLinkSdk()->resumeSession(payer.ok(&Corvane::newSession)->getSessionString(),
                                             whenFinished([&](auto) { resumed = true; }));
        waitUntil([&] { return resumed; }, "the second object's session");
    }

    QVariantList errorOf(const std::function<void()>& check) {
        return signalAfter(login(), &LoginManager::paymentError, check);
    }

    Client& payer = signIn(bob);
};

TEST_F(PaymentChecks, APaymentMethodWithCreditEndsThePollAndItsSession) {
    payer.ok(&Corvane::addBankTransferPaymentMethod);
    signalAfter(login(), &LoginManager::paymentSet, [&] { login().onCheckCredit(); });
    EXPECT_TRUE(service.waitForCount("LOOM", 1));
}

TEST_F(PaymentChecks, AnUnpaidAccountCountsAsCancelled) {
    EXPECT_EQ(errorOf([&] { login().checkPaymentStatus(); }),
              QVariantList({-3, "[PAYMENT_ERROR] Cancelled by the user"}));
}

TEST_F(PaymentChecks, TheTenthPollTimesOut) {
    const auto error = errorOf([&] {
        for (int poll = 0; poll < 10; ++poll)
            login().onCheckCredit();
    });
    EXPECT_EQ(error, QVariantList({-1, "Set payment method failed: [CHECK_CREDIT] Timeout exceeded."}));
}

} // namespace
} // namespace corvane::test
