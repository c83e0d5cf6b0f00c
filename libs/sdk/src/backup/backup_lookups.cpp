#include "backup/backup_manager.h"
#include "backup/cron.h"
#include "backup/snapshot_order.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <algorithm>

// What the scheduler answers: devices, backups, past snapshots and coming runs.
namespace corvane {
namespace {

using NodeListCallback = BackupManager::NodeListCallback;

/// Asks for one list for each node, from the last node to the first, and joins the answers.
struct Gathering : std::enable_shared_from_this<Gathering> {
    void add(NodeListPtr answer) {
        if (answer)
            found->insert(found->end(), answer->begin(), answer->end());
        askNext();
    }

    void askNext() {
        if (remaining.empty())
            return done(found);
        const Handle next = remaining.back()->getHandle();
        remaining.pop_back();
        lookup(next, std::bind_front(&Gathering::add, shared_from_this()));
    }

    NodeList remaining;
    std::function<void(Handle, NodeListCallback)> lookup;
    NodeListCallback done;
    NodeListPtr found = std::make_shared<NodeList>();
};

/// A callback that hands its list on to `done`, after `arrange` has worked on it if there is one.
NodeListCallback arranging(std::function<void(NodeList&)> arrange, NodeListCallback done) {
    return [arrange = std::move(arrange), done = std::move(done)](NodeListPtr nodes) {
        if (nodes)
            arrange(*nodes);
        done(std::move(nodes));
    };
}

void reverse(NodeList& nodes) {
    std::ranges::reverse(nodes);
}

void keepNewest(int32_t count, NodeList& snapshots) {
    const auto end = count > 0 && count < std::ssize(snapshots) ? snapshots.begin() + count : snapshots.end();
    std::partial_sort(snapshots.begin(), end, snapshots.end(), isNewerSnapshot);
    snapshots.erase(end, snapshots.end());
}

} // namespace

void BackupManager::postNothing(std::function<void(std::nullptr_t)> done) {
    loop.post(std::bind_front(std::move(done), nullptr));
}

/// A callback that lists the children of its node, files apart.
BackupManager::NodeCallback BackupManager::listing(NodeListCallback done) {
    return [this, done = std::move(done)](NodePtr parent) {
        if (!parent)
            return postNothing(done);
        cloud.getNonFileChildren(parent->getHandle(), done);
    };
}

/// A callback that joins what `lookup` answers for each of its nodes.
NodeListCallback BackupManager::gathering(ListLookup lookup, NodeListCallback done) {
    return [lookup = std::move(lookup), done = std::move(done)](NodeListPtr nodes) {
        if (!nodes)
            return done(nullptr);
        const auto walk = std::make_shared<Gathering>();
        walk->remaining = std::move(*nodes);
        walk->lookup = lookup;
        walk->done = done;
        walk->askNext();
    };
}

void BackupManager::getDevices(NodeListCallback done) {
    listing(std::move(done))(backupsRoot);
}

void BackupManager::getDevice(Handle device, NodeCallback done) {
    cloud.getNodeById(device, [this, done = std::move(done)](NodePtr node) {
        done(backupsRoot && node && node->getParentHandle() == backupsRoot->getHandle() ? node : nullptr);
    });
}

void BackupManager::getDeviceByName(std::string name, NodeCallback done) {
    if (!backupsRoot)
        return postNothing(std::move(done));
    cloud.getNodeByName(backupsRoot->getHandle(), std::move(name), std::move(done));
}

void BackupManager::getBackups(Handle device, NodeListCallback done) {
    getDevice(device, listing(std::move(done)));
}

void BackupManager::getBackupsLastFirst(Handle device, NodeListCallback done) {
    getBackups(device, arranging(reverse, std::move(done)));
}

void BackupManager::getBackup(Handle backup, NodeCallback done) {
    cloud.getNodeById(backup, [this, done = std::move(done)](NodePtr node) {
        done(backupsRoot && node && node->getType() == NodeType::Backup ? node : nullptr);
    });
}

void BackupManager::getBackupByName(Handle device, std::string name, NodeCallback done) {
    getDevice(device, [this, name = std::move(name), done = std::move(done)](NodePtr parent) {
        if (!parent)
            return done(nullptr);
        cloud.getNodeByName(parent->getHandle(), name, done);
    });
}

void BackupManager::getSnapshots(Handle backup, NodeListCallback done) {
    getLastSnapshotsByBackup(backup, 0, arranging(reverse, std::move(done)));
}

void BackupManager::getLastSnapshotsByBackup(Handle backup, int32_t count, NodeListCallback done) {
    getBackup(backup, listing(arranging(std::bind_front(keepNewest, count), std::move(done))));
}

void BackupManager::getLastSnapshotsByDevice(Handle device, NodeListCallback done) {
    const auto getNewest = [this](Handle backup, NodeListCallback next) {
        getLastSnapshotsByBackup(backup, 1, std::move(next));
    };
    getBackups(device, gathering(getNewest, std::move(done)));
}

void BackupManager::getLastSnapshots(NodeListCallback done) {
    if (!selectedDevice)
        return postNothing(std::move(done));
    getLastSnapshotsByDevice(selectedDevice->getHandle(), std::move(done));
}

void BackupManager::getLastSnapshotsByAccount(NodeListCallback done) {
    getDevices(gathering(std::bind_front(&BackupManager::getLastSnapshotsByDevice, this), std::move(done)));
}

bool BackupManager::isValidCronExpression(std::string_view cron) {
    return cronParseExpression(cron).has_value();
}

BackupManager::RunTimes BackupManager::getNextSnapshotsForSchedule(int64_t startTime, std::string_view cron,
                                                                   int32_t count) const {
    auto times = std::make_shared<std::vector<int64_t>>();
    const auto schedule = cronParseExpression(cron);
    if (!schedule) {
        LOG_ERROR("Invalid cron expression: {}", cron);
        return times;
    }
    int64_t time = now();
    if (startTime > time)
        time = startTime - 1;
    while (std::ssize(*times) < count) {
        time = cronNextFireTime(*schedule, time);
        times->push_back(time);
    }
    return times;
}

void BackupManager::getNextSnapshotsByBackup(Handle backup, int32_t count,
                                             std::function<void(RunTimes)> done) {
    getBackup(backup, [this, count, done = std::move(done)](NodePtr node) {
        if (!node)
            return done(nullptr);
        done(getNextSnapshotsForSchedule(node->getStartTime(), node->getCronExpressionString(), count));
    });
}

void BackupManager::getNextSnapshotsByDevice(Handle device, NextRunsCallback done) {
    getBackupsLastFirst(device, std::bind_front(&BackupManager::answerNextRuns, this, std::move(done)));
}

void BackupManager::getNextSnapshots(NextRunsCallback done) {
    if (!backupsRoot || !selectedDevice)
        return answerNextRuns(done, nullptr);
    const NodeListPtr backups = getActiveBackups();
    reverse(*backups);
    answerNextRuns(done, backups);
}

void BackupManager::getNextSnapshotsByAccount(NextRunsCallback done) {
    getDevices(gathering(std::bind_front(&BackupManager::getBackupsLastFirst, this),
                         std::bind_front(&BackupManager::answerNextRuns, this, std::move(done))));
}

void BackupManager::answerNextRuns(const NextRunsCallback& done, NodeListPtr backups) const {
    const auto times = std::make_shared<std::vector<int64_t>>();
    if (!backups)
        return done(nullptr, times);
    const auto scheduled = std::make_shared<NodeList>();
    for (const NodePtr& backup : *backups) {
        const RunTimes next =
            getNextSnapshotsForSchedule(backup->getStartTime(), backup->getCronExpressionString(), 1);
        if (next->empty())
            continue;
        scheduled->push_back(backup);
        times->push_back(next->front());
    }
    done(scheduled, times);
}

} // namespace corvane
