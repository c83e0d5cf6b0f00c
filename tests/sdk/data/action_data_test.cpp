#include "corvane/listeners.h"
#include "data/mutable_action_data.h"
#include "data/mutable_event_data.h"

#include <gmock/gmock.h>

#include <optional>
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

TEST(ActionData, AHandleValueGivesItsText) {
    MutableActionData action(ActionType::GetNode);
    EXPECT_EQ(action.getNodeHandleText(), "");
    action.setNodeHandle(0);
    EXPECT_EQ(action.getNodeHandleText(), "AAAAAAAA");
    action.setNodeHandle(0xFFFF060504030201);
    EXPECT_EQ(action.getNodeHandleText(), "AQIDBAUG");
}

TEST(ActionData, AHandleTextChangesOnlyTheBytesItDecodesTo) {
    struct Slot {
        void (MutableActionData::*set)(Handle);
        void (MutableActionData::*setText)(std::string);
        Handle (ActionData::*get)() const;
        std::string (ActionData::*getText)() const;
    };
    const Slot slots[] = {
        {&MutableActionData::setAccountHandle, &MutableActionData::setAccountHandleText,
         &ActionData::getAccountHandle, &ActionData::getAccountHandleText},
        {&MutableActionData::setUserHandle, &MutableActionData::setUserHandleText, &ActionData::getUserHandle,
         &ActionData::getUserHandleText},
        {&MutableActionData::setNodeHandle, &MutableActionData::setNodeHandleText, &ActionData::getNodeHandle,
         &ActionData::getNodeHandleText},
        {&MutableActionData::setParentHandle, &MutableActionData::setParentHandleText,
         &ActionData::getParentHandle, &ActionData::getParentHandleText},
    };
    struct Case {
        std::optional<Handle> before;
        std::string text;
        Handle after;
    };
    const Case cases[] = {
        {std::nullopt, "AQIDBAUG", 0x0000'0605'0403'0201},
        {0xFFFF'FFFF'FFFF'FFFF, "AQIDBAUG", 0xFFFF'0605'0403'0201},
        {0xFFFF'FFFF'FFFF'FFFF, "AQID", 0xFFFF'FFFF'FF03'0201},
        {0x1122'3344'5566'7788, "", 0x1122'3344'5566'7788},
        {0xFFFF'FFFF'FFFF'FFFF, "AQIDBAUGBwgJ", 0x0807'0605'0403'0201},
    };
    for (const Slot& slot : slots) {
        for (const auto& [before, text, after] : cases) {
            MutableActionData action(ActionType::GetNode);
            if (before)
                (action.*slot.set)(*before);
            (action.*slot.setText)(text);
            EXPECT_EQ((action.*slot.get)(), after) << text;
            EXPECT_EQ((action.*slot.getText)(), text);
        }
    }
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
