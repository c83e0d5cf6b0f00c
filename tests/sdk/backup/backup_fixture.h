#pragma once

#include "corvane/node_data.h"
#include "support/faulty_disk.h"
#include "support/mailbox.h"
#include "support/test_clock.h"
#include "support/test_cloud.h"
#include "time_zone.h"

#include <gmock/gmock.h>

namespace corvane::test {

inline constexpr const char* dailyAtNoon = "0 0 12 * * *";

using Handles = std::vector<Handle>;

inline Handles handlesOf(const ActionPtr& action) {
    Handles handles;
    const NodeListPtr nodes = action->getNodes();
    for (const NodePtr& node : *nodes)
        handles.push_back(node->getHandle());
    return handles;
}

/// Hears of the actions that the scheduler starts by itself.
struct RunRecorder : ActionListener {
    RunRecorder() { useTimeZone(centralEurope); }

    void onActionStart(ActionPtr action) override {
        if (action->getType() != ActionType::Backup)
            return;
        lastId = action->getId();
        ++started;
    }

    void onActionFinish(ActionPtr action) override {
        if (action->getType() == ActionType::Backup)
            finished.put(std::move(action));
        else if (action->getType() == ActionType::ChangeBackupStatus)
            statusChanges.put(std::move(action));
    }

    std::atomic<int> started = 0;
    std::atomic<int32_t> lastId = 0;
    Mailbox<ActionPtr> finished;
    Mailbox<ActionPtr> statusChanges;
};

/// What must be there before the clients, and outlive them.
struct Computer {
    CorvaneSettings makeSettings() const {
        CorvaneSettings settings;
        settings.setClock(clock);
        settings.setDisk(disk);
        return settings;
    }

    RunRecorder runs;
    TempFolder source;
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(at("2024-03-29 11:00:00"));
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
};

/// A client on the registered device "Laptop", two days before the clocks go forward.
struct BackupFixture : testing::Test, Computer, TestCloud {
    BackupFixture() { client->addActionListener(&runs); }

    Handle registerDevice(const std::string& name) {
        return client.ok(&Corvane::registerDevice, name)->getNode()->getHandle();
    }

    Handle createBackup(const std::string& name, const std::string& cron = dailyAtNoon, int32_t limit = 0,
                        BackupStatus status = BackupStatus::Enabled) {
        return client.ok(&Corvane::createBackup, name, 0, cron, source.path().string(), limit, status)
            ->getNode()
            ->getHandle();
    }

    Handles activeBackups() { return handlesOf(client.ok(&Corvane::getAllBackups)); }

    /// Sets the clock, and tells how many runs that starts.
    int runsStartedAt(const std::string& time) {
        const int before = runs.started;
        clock->set(at(time));
        client.ok(&Corvane::getCurrentDevice);
        return runs.started - before;
    }

    Client& client = signIn(alice, makeSettings());
    const Handle device = registerDevice("Laptop");
};

} // namespace corvane::test
