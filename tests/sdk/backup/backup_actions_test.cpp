#include "backup_fixture.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum BackupStatus;

constexpr Handle unknown = 987654;

using BackupActions = BackupFixture;

TEST_F(BackupActions, RegistersSelectsAndFindsDevices) {
    const Handle backup = createBackup("Docs");
    const Handle other = registerDevice("laptop");
    EXPECT_EQ(client.ok(&Corvane::getCurrentDevice)->getNode()->getHandle(), other);
    EXPECT_THAT(activeBackups(), IsEmpty());
    EXPECT_THAT(handlesOf(client.ok(&Corvane::getDevices)), UnorderedElementsAre(device, other));
    EXPECT_EQ(client.ok(&Corvane::getDevice, device)->getNode()->getName(), "Laptop");
    EXPECT_EQ(client.ok(&Corvane::getDeviceByName, "Laptop")->getNode()->getHandle(), device);

    for (const ActionPtr& clash : {client.call(&Corvane::registerDevice, "Laptop"),
                                   client.call(&Corvane::renameDevice, other, "Laptop")}) {
        EXPECT_EQ(clash->getError(), Error::AlreadyExists);
        EXPECT_EQ(clash->getNode()->getHandle(), device);
    }

    EXPECT_EQ(client.error(&Corvane::authorizeBackup, backup), Error::Forbidden);
    EXPECT_THAT(handlesOf(client.ok(&Corvane::selectDevice, device)), ElementsAre(backup));
    client.ok(&Corvane::authorizeBackup, backup);
    client.ok(&Corvane::deleteDevice, other);
    EXPECT_THAT(activeBackups(), ElementsAre(backup));

    client.ok(&Corvane::deleteDevice, device);
    EXPECT_FALSE(client.ok(&Corvane::getCurrentDevice)->getNode());
    EXPECT_THAT(activeBackups(), IsEmpty());
    EXPECT_EQ(client.error(&Corvane::getBackup, backup), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::createBackup, "Docs", 0, dailyAtNoon, "/a", 0, Enabled),
              Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::getNextSnapshots), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getLastSnapshots), Error::NotFound);
}

TEST_F(BackupActions, StoresEveryAttributeForOtherClients) {
    const Handle first = client.ok(&Corvane::createBackup, "One", 100, "1 1 1 * * *", "/one", 3, Disabled)
                             ->getNode()
                             ->getHandle();
    const Handle second = createBackup("Two");
    const Handle third = createBackup("Three");
    client.ok(&Corvane::changeBackupSchedule, first, 0, "2 2 2 * * *");
    client.ok(&Corvane::modifyBackup, second, "Deux", 200, "3 3 3 * * *", "/two", 65537, Disabled);
    client.ok(&Corvane::renameBackup, third, "Trois");
    client.ok(&Corvane::changeBackupSchedule, third, 300, "4 4 4 * * *");
    client.ok(&Corvane::changeBackupPath, third, "/three");
    client.ok(&Corvane::renameDevice, device, "Desktop");
    EXPECT_EQ(client.ok(&Corvane::getCurrentDevice)->getNode()->getName(), "Desktop");

    for (Client* reader : {&client, &signIn(alice)}) {
        const auto describe = [&](const char* name) {
            const NodePtr node = reader->ok(&Corvane::getBackupByName, device, name)->getNode();
            return fmt::format("{}|{}|{}|{}|{}|{}", node->getDeviceString(), node->getStartTime(),
                               node->getCronExpressionString(), node->getLocalPathString(),
                               node->getMaxSnapshots(), node->getStatus());
        };
        EXPECT_EQ(describe("One"), "Desktop|100|2 2 2 * * *|/one|3|1");
        EXPECT_EQ(describe("Deux"), "Desktop|200|3 3 3 * * *|/two|65535|1");
        EXPECT_EQ(describe("Trois"), "Desktop|300|4 4 4 * * *|/three|0|0");
    }
}

TEST_F(BackupActions, RefusesWhatIsWrongWithoutAskingTheService) {
    const Handle backup = createBackup("Docs");
    createBackup("Photos");
    const auto modify = [&](const char* name, const char* cron, int status = 0) {
        return client.error(&Corvane::modifyBackup, backup, name, 0, cron, "/a", 0,
                            static_cast<BackupStatus>(status));
    };
    EXPECT_EQ(modify("Docs", "0 12 * * *"), Error::WrongParameters);
    EXPECT_EQ(modify("a/b", dailyAtNoon), Error::WrongParameters);
    EXPECT_EQ(modify("Docs", dailyAtNoon, 3), Error::WrongParameters);
    EXPECT_EQ(modify("Photos", dailyAtNoon), Error::AlreadyExists);
    EXPECT_EQ(client.error(&Corvane::createBackup, "New", 0, "0 0 24 * * *", "/a", 0, Enabled),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::createBackup, "Docs", 0, dailyAtNoon, "/a", 0, Enabled),
              Error::AlreadyExists);
    EXPECT_EQ(client.error(&Corvane::changeBackupSchedule, backup, 0, "daily"), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::renameBackup, backup, "Photos"), Error::AlreadyExists);
    EXPECT_FALSE(client.ok(&Corvane::renameBackup, backup, "Docs")->getNode());
    EXPECT_FALSE(client.ok(&Corvane::renameDevice, device, "Laptop")->getNode());

    EXPECT_EQ(client.error(&Corvane::renameBackup, device, "Laptop"), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::deleteBackup, device), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::authorizeBackup, device), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::getSnapshots, device), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getNextSnapshotsByBackup, device, 1), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::renameDevice, backup, "x"), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::deleteDevice, backup), Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::selectDevice, backup), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::getBackups, backup), Error::Unknown);
    EXPECT_EQ(client.error(&Corvane::changeBackupStatus, unknown, Disabled), Error::NotFound);
    EXPECT_EQ(service.count("RENM") + service.count("DENM"), 0);
}

TEST_F(BackupActions, ListsTheComingRuns) {
    const int64_t today = at("2024-03-29 12:00:00");
    const int64_t later = at("2024-06-01 12:00:00");
    const auto preview = [&](int64_t start, const char* cron, int32_t count) {
        return *client.ok(&Corvane::getNextSnapshotsBySchedule, start, cron, count)->getList();
    };
    EXPECT_THAT(preview(0, dailyAtNoon, 3), ElementsAre(today, today + 24 * 3600, today + 47 * 3600));
    EXPECT_THAT(preview(later, dailyAtNoon, 1), ElementsAre(later));
    EXPECT_THAT(preview(0, "0 0 11 * * *", 1), ElementsAre(at("2024-03-30 11:00:00")));
    EXPECT_THAT(preview(0, "0 0 0 30 2 *", 2), ElementsAre(-1, -1));
    EXPECT_THAT(preview(0, "0 12 * * *", 2), IsEmpty());

    const Handle inactive = createBackup("June", "0 0 12 1 6 *");
    const Handle otherDevice = registerDevice("Desktop");
    const Handle noon = createBackup("Noon");
    const Handle disabled = createBackup("Later", "1 0 12 * * *", 0, Disabled);
    using Runs = std::map<Handle, int64_t>;
    const auto runsOf = [](const ActionPtr& action) {
        Runs found;
        for (const Handle backup : handlesOf(action))
            found.emplace(backup, action->getList()->at(found.size()));
        return found;
    };
    EXPECT_THAT(handlesOf(client.ok(&Corvane::getNextSnapshots)), ElementsAre(disabled, noon));
    EXPECT_EQ(runsOf(client.ok(&Corvane::getNextSnapshotsByDevice, otherDevice)),
              (Runs{{noon, today}, {disabled, today + 1}}));
    EXPECT_EQ(runsOf(client.ok(&Corvane::getNextSnapshotsByAccount)),
              (Runs{{inactive, later}, {noon, today}, {disabled, today + 1}}));
    EXPECT_THAT(*client.ok(&Corvane::getNextSnapshotsByBackup, inactive, 2)->getList(),
                ElementsAre(later, at("2025-06-01 12:00:00")));
}

} // namespace
} // namespace corvane::test
