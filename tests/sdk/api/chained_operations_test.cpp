#include "corvane/corvane.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <semaphore>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Nobody is signed in, so the first step of each operation is refused.
class ChainedOperationsTest : public testing::Test {
protected:
    struct Recorder : ActionListener {
        void setReleased(bool released) override { holds += released ? -1 : 1; }
        void onActionStart(std::shared_ptr<ActionData>) override { ADD_FAILURE() << "Nothing was started"; }
        void onActionFinish(std::shared_ptr<ActionData> action) override {
            finishes.emplace_back(action->getType(), action->getErrorCode());
        }

        int holds = 0;
        std::vector<std::pair<ActionType, Error::Code>> finishes;
    };

    /// Delivers all that was started before: a refused action finishes at once, so they finish in order.
    void settle() {
        bool settled = false;
        sdk->ping(whenFinished([&](const auto&) { settled = true; }));
        while (!settled) {
            posted.acquire();
            client.runPendingTasks();
        }
    }

    test::TempFolder folder;
    Recorder listener;
    std::counting_semaphore<> posted{0};
    TaskManager client{[this] { posted.release(); }};
    std::optional<Corvane> sdk{std::in_place, &client, CorvaneSettings(folder.path())};
};

TEST_F(ChainedOperationsTest, AFailedFirstStepGivesOneFinishAndReleasesTheListener) {
    sdk->copyNode(1, 2, &listener);
    sdk->downloadZip(1, folder.path(), &listener);
    sdk->recoverSecret("text", "name", "password", &listener);
    sdk->archiveSharedDrive(1, &listener);
    settle();

    EXPECT_THAT(listener.finishes, ElementsAre(Pair(ActionType::CopyNode, Error::Forbidden),
                                               Pair(ActionType::DownloadZip, Error::Forbidden),
                                               Pair(ActionType::ManageSecrets, Error::Forbidden),
                                               Pair(ActionType::ManageSharedDrives, Error::Forbidden)));
    EXPECT_EQ(listener.holds, 0);
}

TEST_F(ChainedOperationsTest, AListenerRemovedBetweenTheStepsHearsNothing) {
    sdk->createLink(1, &listener);
    sdk->archiveSharedDrive(1, &listener);
    sdk->removeActionListener(&listener);
    settle();

    EXPECT_THAT(listener.finishes, IsEmpty());
    EXPECT_EQ(listener.holds, 0);
}

TEST_F(ChainedOperationsTest, DestroyingTheSdkBetweenTheStepsReleasesTheListener) {
    sdk->download(1, folder.path(), &listener);
    sdk.reset();
    client.runPendingTasks();

    EXPECT_THAT(listener.finishes, IsEmpty());
    EXPECT_EQ(listener.holds, 0);
}

} // namespace
} // namespace corvane
