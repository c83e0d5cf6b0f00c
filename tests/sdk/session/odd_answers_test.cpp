#include "corvane/account_data.h"
#include "corvane/node_type.h"
#include "protocol/command_log.h"
#include "protocol/coupons.h"
#include "protocol/storage.h"
#include "support/scripted_service.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

/// What neither the local service nor the facade would ever produce.
struct OddAnswersTest : testing::Test {
    OddAnswersTest() { engine.startSession(); }

    std::shared_ptr<ActionData> run(ActionType type, int32_t operation = 0) {
        const auto action = std::make_shared<MutableActionData>(type);
        action->setNumber3(operation);
        engine.send(action);
        return engine.finishedActions.take();
    }

    ScriptedService service;
    TestEngine engine{service.deployment()};
};

TEST_F(OddAnswersTest, DamagedLogEntriesAreLeftOut) {
    const auto entry = [](const char* command) {
        CommandLogMessageT message;
        message.commandId = command;
        return record(message);
    };
    std::string unverifiable = entry("LOST");
    unverifiable[7] = '\x7F';
    const std::string tooShort("\1\0\0\0x", 5);
    const std::string log = entry("RENM") + record(DeleteCouponResponseT{}) + unverifiable + tooShort +
                            entry("MONM") + entry("CUTM").substr(0, 12);
    service.answer("GCLM", record(GetCommandsLogResponseT{.log = {log.begin(), log.end()}}));

    const auto page = run(ActionType::GetCommandsLog)->getCommandsLog();
    std::vector<std::string> commands;
    for (const auto& each : *page)
        commands.push_back(each->getCommandId());
    EXPECT_THAT(commands, testing::ElementsAre("RENM", "MONM"));
}

TEST_F(OddAnswersTest, ACouponActionAlwaysEndsAndNeverSucceedsEmptyHanded) {
    EXPECT_EQ(run(ActionType::Coupons, 4)->getErrorCode(), Error::WrongParameters);
    service.answer("CRCM", record(GenerateCouponResponseT{}));
    EXPECT_EQ(run(ActionType::Coupons, 1)->getErrorCode(), Error::Unknown);
}

TEST_F(OddAnswersTest, ALinkToANodeWithoutAttributesWritesNothing) {
    // With its storage address, as a file's answer has one.
    service.answer("DOWM", record(DownloadResponseT{.link = service.deployment().apiUrl,
                                                    .type = toNumber(NodeType::CloudRoot)}));
    const TempFolder target;
    const auto download = std::make_shared<MutableActionData>(ActionType::Download);
    download->setLink("/file/" + std::string(22, 'A') + '#' + std::string(43, 'A')); // A key of 32 bytes.
    download->setName(target / "linked file");
    engine.send(download);

    EXPECT_EQ(engine.finishedActions.take()->getErrorCode(), Error::Cryptographic);
    EXPECT_TRUE(std::filesystem::is_empty(target.path()));
}

} // namespace
} // namespace corvane::test
