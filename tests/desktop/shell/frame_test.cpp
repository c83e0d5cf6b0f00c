#include "desktop/support/private_desktop.h"
#include "desktop/support/window.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(Frame, TheServicesDrawerLeadsToTheSendByLinkSite) {
    const PrivateDesktop desktop;
    Window window(Deployment{.sendByLinkUrl = "https://send.invalid"});
    window.click("Menu");
    window.screenshot("services");
    window.click("serviceDrovelink");
    window.waitFor("Try now");
    window.screenshot("send-by-link");
    window.click("Send 5Gb free");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl("https://send.invalid")});
}

} // namespace
} // namespace corvane::test
