#include "desktop/support/test_program.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

struct Frame : testing::Test, TestProgram {};

TEST_F(Frame, TheServicesDrawerLeadsToTheSendByLinkSite) {
    programDeployment.sendByLinkUrl = "https://send.invalid";
    openSignedIn();
    window->click("Menu");
    window->screenshot("services");
    window->click("serviceDrovelink");
    window->waitFor("Try now");
    window->screenshot("send-by-link");
    window->click("Send 5Gb free");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl("https://send.invalid")});
}

TEST_F(Frame, AReadOnlyUserIsOfferedNoMail) {
    openSignedInAs(join(client, bob, AccessLevel::ReadOnly));
    window->click("Menu");
    window->waitUntilGone("serviceVelmo");
    window->screenshot("services-read-only");
    window->click("serviceCloud");
}

} // namespace
} // namespace corvane::test
