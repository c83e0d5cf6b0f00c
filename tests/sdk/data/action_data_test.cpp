#include "corvane/listeners.h"
#include "data/mutable_action_data.h"
#include "data/mutable_event_data.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvane {
namespace {

TEST(Names, NumbersOutsideTheTablesAreInvalid) {
    EXPECT_EQ(getActionTypeName(ActionType::Manage2fa), "MANAGE_2FA");
    EXPECT_EQ(getActionTypeName(ActionType{112}), "PING");
    EXPECT_EQ(getActionTypeName(ActionType{113}), "INVALID");
    EXPECT_EQ(getActionTypeName(ActionType{-1}), "INVALID");

    EXPECT_EQ(Error(Error::QuotaExceeded).getMessage(), "Quota exceeded");
    EXPECT_EQ(Error(21).getMessage(), "Incomplete");
    EXPECT_EQ(Error(22).getMessage(), "INVALID");
    EXPECT_EQ(Error(-1).getMessage(), "INVALID");
}

TEST(ActionData, AHandleAndItsTextFollowEachOther) {
    MutableActionData action(ActionType::GetNode);
    EXPECT_EQ(action.getNodeHandleText(), "");
    action.setNodeHandle(0);
    EXPECT_EQ(action.getNodeHandleText(), "AAAAAAAA");
    action.setNodeHandle(0xFFFF060504030201);
    EXPECT_EQ(action.getNodeHandleText(), "AQIDBAUG");

    action.setNodeHandleText("AQIDBAUG");
    EXPECT_EQ(action.getNodeHandle(), 0x060504030201);
    action.setNodeHandleText("AQIDBAUGBwgJ");
    EXPECT_EQ(action.getNodeHandle(), 0x0807060504030201);
    EXPECT_EQ(action.getNodeHandleText(), "AQIDBAUGBwgJ");
}

TEST(ActionData, AnEmptySlotGivesAListThatIsNotKept) {
    MutableActionData action(ActionType::GetChildren);
    action.getNodes()->push_back(nullptr);
    EXPECT_TRUE(action.getNodes()->empty());
}

TEST(ActionData, AClientReadsWholeValuesWhileTheSdkWrites) {
    MutableActionData action(ActionType::Upload);
    const std::jthread sdk([&] {
        for (size_t size = 1; size <= 2000; ++size) {
            action.setName(std::string(size, static_cast<char>(size)));
            action.setTransferredBytes(size);
        }
        action.setFinished();
    });

    while (!action.isFinished()) {
        const auto transferred = action.getTransferredBytes();
        const auto name = action.getNameString();
        ASSERT_GE(name.size(), transferred);
        ASSERT_EQ(name, std::string(name.size(), static_cast<char>(name.size())));
    }
}

TEST(EventData, OnlyAChangeByThisInstanceIsNotExternal) {
    MutableEventData event(EventType::NodeDeleted);
    for (const auto& [changedBy, own, external] : {std::tuple{5, 5, false}, {6, 5, true}, {0, 0, true}}) {
        event.setOrigin(changedBy, own);
        EXPECT_EQ(event.getFlag(), external) << changedBy;
    }
}

TEST(BlockingActionListener, OutlastsEveryHoldOfTheSdk) {
    const auto action = std::make_shared<MutableActionData>(ActionType::Test);
    std::atomic<bool> lastReleaseBegun = false;
    std::jthread sdk;
    {
        BlockingActionListener listener;
        listener.setReleased(false);
        listener.setReleased(false);
        sdk = std::jthread([&] {
            listener.setReleased(true);
            listener.onActionFinish(action);
            lastReleaseBegun = true;
            listener.setReleased(true);
        });
        EXPECT_EQ(listener.waitForResult(), action);
    }
    EXPECT_TRUE(lastReleaseBegun);
}

} // namespace
} // namespace corvane
