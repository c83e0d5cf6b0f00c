#include "corvane/corvane.h"
#include "support/scripted_service.h"
#include "support/test_cloud.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(LifetimeTest, SdkObjectsComeAndGoAtAnyMoment) {
    test::ScriptedService service;
    const test::TempFolder folder;
    CorvaneSettings settings(folder.path());
    settings.setDeployment(service.deployment());
    Corvane::globalInit("Test", 1);

    Corvane neighbour(nullptr, settings);
    for (int calls = 0; calls < 12; ++calls) {
        // The listeners free themselves when they are released, and their shares of this with them.
        const auto held = std::make_shared<int>();
        {
            Corvane sdk(nullptr, settings);
            neighbour.testRequest();
            for (int i = 0; i < calls; ++i)
                sdk.testRequest(whenFinished([held](auto) {}));
            if (calls % 3 == 0) {
                BlockingActionListener listener;
                sdk.testRequest(&listener);
                EXPECT_EQ(listener.waitForResult()->getError(), Error::Success);
            }
        }
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST(LifetimeTest, AnObjectThatEndsInMidWorkLeavesAUsableCache) {
    test::TestCloud cloud;
    test::Client& client = cloud.signIn(cloud.alice);
    const Handle root = client.root();
    client.ok(&Corvane::createFolder, root, "kept");

    for (int round = 0; round < 16; ++round) {
        client.close();
        client.reopen();
        if (round % 4 == 0) {
            client->resumeSession(client.session);
        } else {
            client.ok(&Corvane::resumeSession, client.session);
            cloud.service.forceFullReload(round % 2);
            client->getNodes();
            client->createFolder(root, std::to_string(round));
        }
        // Not a wait for anything: it moves the end to another moment in each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
    }
    client.restart();
    const NodeListPtr children = client.ok(&Corvane::getChildren, root)->getNodes();
    EXPECT_EQ(std::ranges::count(*children, "kept", &NodeData::getName), 1);
}

} // namespace
} // namespace corvane
