#include "corvane/corvane.h"
#include "support/scripted_service.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(LifetimeTest, SdkObjectsComeAndGoAtAnyMoment) {
    test::ScriptedService service;
    const test::TempFolder folder;
    CorvaneSettings settings(folder.path());
    settings.setDeployment(service.deployment());
    Corvane::globalInit("Test", 1);

    const auto comeAndGo = [&] {
        for (int calls = 0; calls < 12; ++calls) {
            // The listeners free themselves when they are released, and their shares of this with them.
            const auto held = std::make_shared<int>();
            {
                Corvane sdk(nullptr, settings);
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
    };
    std::jthread other(comeAndGo);
    comeAndGo();
}

} // namespace
} // namespace corvane
