#include "desktop/account/account_test.h"

namespace corvane::test {
namespace {

using testing::HasSubstr;

struct ActivityLog : AccountTest {
    void openLog() {
        showSettings();
        window->click("Get account log");
    }

    void waitForLog(int rows) {
        waitForRows("logList", rows);
        window->waitUntilGone("logLoader");
    }
};

TEST_F(ActivityLog, AnEntryTellsWhoDidWhatAndShowsNamesAsText) {
    const Handle folder = makeFolder("Letters");
    client.ok(&Corvane::renameNode, folder, "R&amp;D");
    openLog();
    waitForLog(1);
    EXPECT_EQ(account().getLogItem(0).command, "UPDATE");

    client.ok(&Corvane::renameNode, folder, "Sent");
    window->click("Get log event information");
    const auto details = [&] {
        return window->waitFor("popupText").property("text").toString().toStdString();
    };
    waitUntil([&] { return details().find("Loading") == std::string::npos; }, "the node and the user");
    EXPECT_THAT(details(), HasSubstr("R&amp;amp;D"));
    EXPECT_THAT(details(), HasSubstr(alice.email));
    EXPECT_THAT(details(), HasSubstr("127.0.0.1"));
}

TEST_F(ActivityLog, ANodeThatIsGoneDoesNotHoldUpTheOthers) {
    const auto downloaded = [&](const std::string& name) {
        const auto upload = client.ok(&Corvane::upload, local.write(name, name), client.root());
        client.ok(&Corvane::download, upload->getNode()->getHandle(), local / ("copy of " + name));
        return upload->getNode()->getHandle();
    };
    downloaded("kept.txt");
    client.ok(&Corvane::deleteNodeByHandle, downloaded("gone.txt"));

    openLog();
    waitForLog(3);
    EXPECT_EQ(account().getLogItem(0).command, "DELETE");
    EXPECT_EQ(account().getLogItem(2).command, "DOWNLOAD");
    window->waitFor("kept.txt");
    EXPECT_THAT(window->errors, testing::IsEmpty());
}

TEST_F(ActivityLog, TheLoaderLiftsAfterAFailedAnEmptyAndAFullPage) {
    constexpr int pageSize = 50;
    const Handle folder = makeFolder("Letters");
    for (int count = 0; count <= pageSize; ++count)
        client.ok(&Corvane::renameNode, folder, "Letters " + std::to_string(count));
    openLog();
    waitForLog(pageSize);

    service.failCommand("GCLM", Error::Unknown);
    window->click("Load more logs");
    waitForRefusal();
    waitForLog(pageSize);

    window->click("Load more logs");
    waitForLog(pageSize + 1);
    window->click("Load more logs");
    waitForLog(pageSize + 1);
    EXPECT_EQ(account().getLogItem(pageSize).nodeName, "Letters 0");
}

} // namespace
} // namespace corvane::test
