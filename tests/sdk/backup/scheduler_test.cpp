#include "backup_fixture.h"

// When runs start. What becomes of them is the subject of the tests of runs.
namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BackupStatus;

using Scheduler = BackupFixture;

TEST_F(Scheduler, FiresOnTheSecondInLocalTimeAndOnceAfterALongSleep) {
    createBackup("Docs");
    createBackup("Never", "0 0 0 30 2 *");
    EXPECT_EQ(runsStartedAt("2024-03-29 11:59:59"), 0);
    EXPECT_EQ(runsStartedAt("2024-03-29 12:00:00"), 1);
    EXPECT_EQ(runsStartedAt("2024-03-29 11:59:59"), 0);
    EXPECT_EQ(runsStartedAt("2024-03-29 12:00:00"), 0);
    EXPECT_EQ(runsStartedAt("2024-03-30 12:00:00"), 1);
    EXPECT_EQ(runsStartedAt("2024-03-31 11:59:59 +0200"), 0);
    EXPECT_EQ(runsStartedAt("2024-03-31 12:00:00 +0200"), 1);
    EXPECT_EQ(runsStartedAt("2024-10-26 18:00:00"), 1);
    EXPECT_EQ(runsStartedAt("2024-10-27 11:59:59 +0100"), 0);
    EXPECT_EQ(runsStartedAt("2024-10-27 12:00:00 +0100"), 1);
}

TEST_F(Scheduler, FiresByTheSystemsClock) {
    Client& plain = signIn(bob);
    plain->addActionListener(&runs);
    plain.ok(&Corvane::registerDevice, "Laptop");
    const ActionPtr created =
        plain.ok(&Corvane::createBackup, "Docs", 0, "* * * * * *", source.path().string(), 0, Enabled);
    for (const ActionPtr& run : runs.finished.take(2))
        EXPECT_EQ(run->getNodeHandle(), created->getNode()->getHandle());
}

TEST_F(Scheduler, FollowsStatusStartTimeAndAuthorization) {
    const Handle backup = createBackup("Docs", dailyAtNoon, 0, Disabled);
    EXPECT_THAT(activeBackups(), ElementsAre(backup));
    EXPECT_EQ(runsStartedAt("2024-04-01 13:00:00"), 0);

    client.ok(&Corvane::changeBackupStatus, backup, Enabled);
    client.ok(&Corvane::changeBackupSchedule, backup, at("2024-04-04 08:00:00"), "0 0 8 * * *");
    EXPECT_EQ(runsStartedAt("2024-04-04 07:59:59"), 0);
    EXPECT_EQ(runsStartedAt("2024-04-04 08:00:00"), 1);

    service.failCommand("RENM", Error::Forbidden);
    EXPECT_EQ(client.error(&Corvane::changeBackupStatus, backup, Disabled), Error::Forbidden);
    EXPECT_EQ(runsStartedAt("2024-04-05 08:00:00"), 1);

    client.ok(&Corvane::deauthorizeBackup, backup);
    client.ok(&Corvane::renameBackup, backup, "Papers");
    EXPECT_EQ(runsStartedAt("2024-04-06 09:00:00"), 0);
    client.ok(&Corvane::changeBackupPath, backup, source / "new");
    EXPECT_EQ(runsStartedAt("2024-04-07 07:00:00"), 0);
    EXPECT_EQ(runsStartedAt("2024-04-07 08:00:00"), 1);

    client.ok(&Corvane::deleteBackup, backup);
    EXPECT_THAT(activeBackups(), IsEmpty());
    EXPECT_EQ(runsStartedAt("2024-04-08 08:00:00"), 0);
}

TEST_F(Scheduler, RunsAPendingBackupOnceAndThenByItsSchedule) {
    service.addFault({.kind = service::Fault::Kind::Delay, .command = "RENM", .delay = patience});
    const Handle backup = createBackup("Docs", dailyAtNoon, 0, Pending);
    EXPECT_TRUE(client.ok(&Corvane::authorizeBackup, backup)->getNode()->isPending());
    service.clearFaults();

    EXPECT_EQ(runs.statusChanges.take()->getError(), Error::Success);
    EXPECT_EQ(signIn(alice).ok(&Corvane::getBackup, backup)->getNode()->getStatus(), toNumber(Enabled));
    EXPECT_EQ(runs.started, 1);
    EXPECT_EQ(runsStartedAt("2024-03-29 12:00:00"), 1);
}

TEST_F(Scheduler, HearsWhatAnotherClientChanges) {
    const Handle backup = createBackup("Docs");
    const Handle doomed = createBackup("Old");
    Client& other = signIn(alice);
    const auto changeElsewhere = [&](EventType news, auto operation, Handle node, auto... arguments) {
        other.ok(operation, node, arguments...);
        client.events.take(news, [&](const EventData& event) { return event.getNodeHandle() == node; });
    };

    changeElsewhere(EventType::NodeDeleted, &Corvane::deleteBackup, doomed);
    changeElsewhere(EventType::NodeRenamed, &Corvane::changeBackupSchedule, backup, 0, "0 0 15 * * *");
    EXPECT_EQ(runsStartedAt("2024-03-29 12:00:00"), 0);
    EXPECT_EQ(runsStartedAt("2024-03-29 15:00:00"), 1);

    changeElsewhere(EventType::NodeRenamed, &Corvane::changeBackupStatus, backup, Disabled);
    EXPECT_EQ(runsStartedAt("2024-03-30 15:00:00"), 0);

    changeElsewhere(EventType::NodeRenamed, &Corvane::renameDevice, device, "Desktop");
    EXPECT_EQ(client.ok(&Corvane::getCurrentDevice)->getNode()->getName(), "Desktop");
    EXPECT_EQ(client.ok(&Corvane::getBackup, backup)->getNode()->getDevice(), "Desktop");

    // Nobody else can make this computer upload a folder of their choice.
    changeElsewhere(EventType::NodeRenamed, &Corvane::changeBackupPath, backup, source / "private");
    changeElsewhere(EventType::NodeRenamed, &Corvane::changeBackupStatus, backup, Enabled);
    EXPECT_THAT(activeBackups(), IsEmpty());
    EXPECT_EQ(runsStartedAt("2024-03-31 15:00:00"), 0);

    client.ok(&Corvane::authorizeBackup, backup);
    changeElsewhere(EventType::NodeDeleted, &Corvane::deleteDevice, device);
    EXPECT_FALSE(client.ok(&Corvane::getCurrentDevice)->getNode());
    EXPECT_EQ(runsStartedAt("2024-04-01 15:00:00"), 0);
}

TEST_F(Scheduler, WaitsToBeArmedAgainAfterARestartOrAReload) {
    const Handle backup = createBackup("Docs");
    const auto armAgain = [&] {
        EXPECT_FALSE(client.ok(&Corvane::getCurrentDevice)->getNode());
        client.ok(&Corvane::selectDevice, device);
        client.ok(&Corvane::authorizeBackup, backup);
    };

    client.restart();
    client->addActionListener(&runs);
    EXPECT_EQ(runsStartedAt("2024-03-29 12:00:00"), 0);
    armAgain();

    service.forceFullReload();
    client.call(&Corvane::getAccountInfo);
    client.events.take(EventType::ReloadFinished);
    EXPECT_EQ(runsStartedAt("2024-03-30 12:00:00"), 0);
    armAgain();
    EXPECT_EQ(runsStartedAt("2024-03-31 12:00:00"), 1);
}

} // namespace
} // namespace corvane::test
