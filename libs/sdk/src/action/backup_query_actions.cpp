#include "action/action_processor_directory.h"
#include "backup/backup_manager.h"

// Questions on devices, backups, snapshots and coming runs. The scheduler answers them from the cache.
namespace corvane {
namespace {

/// Ends a query with whatever kind of answer it gets, or with an error if that is null.
struct Answer {
    void operator()(NodePtr node) const {
        action->setNode(node);
        end(node != nullptr);
    }

    void operator()(NodeListPtr nodes) const {
        action->setNodes(nodes);
        end(nodes != nullptr);
    }

    void operator()(BackupManager::RunTimes times) const {
        action->setList(times);
        end(times != nullptr);
    }

    void operator()(NodeListPtr backups, BackupManager::RunTimes times) const {
        action->setList(std::move(times));
        (*this)(std::move(backups));
    }

    void end(bool isFound) const { processor.finish(action, isFound ? Error::Success : ifMissing); }

    ActionProcessor& processor;
    Action action;
    Error ifMissing;
};

bool always(const Action&) {
    return true;
}

bool hasHandle(const Action& action) {
    return action->getNodeHandle();
}

bool hasHandleOrName(const Action& action) {
    return action->getNodeHandle() || action->getName();
}

bool hasHandleAndCount(const Action& action) {
    return action->getNodeHandle() && action->getNumber();
}

bool hasScheduleAndCount(const Action& action) {
    return action->getName() && action->getNumber();
}

// How a query is put to the scheduler, by the parameters that it takes.

template <auto lookup>
void ask(BackupManager& scheduler, const Action&, const Answer& answer) {
    (scheduler.*lookup)(answer);
}

template <auto lookup>
void askByHandle(BackupManager& scheduler, const Action& action, const Answer& answer) {
    (scheduler.*lookup)(action->getNodeHandle(), answer);
}

template <auto lookup>
void askByHandleAndCount(BackupManager& scheduler, const Action& action, const Answer& answer) {
    (scheduler.*lookup)(action->getNodeHandle(), action->getNumber(), answer);
}

void askCurrentDevice(BackupManager& scheduler, const Action&, const Answer& answer) {
    answer(scheduler.getSelectedDevice());
}

void askDevice(BackupManager& scheduler, const Action& action, const Answer& answer) {
    if (action->getNodeHandle())
        scheduler.getDevice(action->getNodeHandle(), answer);
    else
        scheduler.getDeviceByName(action->getNameString(), answer);
}

/// With a name, the handle is the device's.
void askBackup(BackupManager& scheduler, const Action& action, const Answer& answer) {
    if (action->getName())
        scheduler.getBackupByName(action->getNodeHandle(), action->getNameString(), answer);
    else
        scheduler.getBackup(action->getNodeHandle(), answer);
}

void askBackups(BackupManager& scheduler, const Action& action, const Answer& answer) {
    if (action->getNodeHandle())
        scheduler.getBackups(action->getNodeHandle(), answer);
    else
        answer(scheduler.getActiveBackups());
}

void askSchedule(BackupManager& scheduler, const Action& action, const Answer& answer) {
    const auto startTime = static_cast<int64_t>(action->getValue());
    answer(scheduler.getNextSnapshotsForSchedule(startTime, action->getNameString(), action->getNumber()));
}

struct Query {
    ActionType type;
    bool (*isValid)(const Action&);
    void (*ask)(BackupManager&, const Action&, const Answer&);
    Error ifMissing = Error::NotFound;
};

using enum ActionType;

constexpr Query queries[] = {
    {GetCurrentDevice, always, askCurrentDevice, Error::Success},
    {GetDevice, hasHandleOrName, askDevice},
    {GetDevices, always, ask<&BackupManager::getDevices>, Error::Unknown},
    {GetBackup, hasHandleOrName, askBackup},
    {GetBackups, always, askBackups, Error::Unknown},
    {GetSnapshots, hasHandle, askByHandle<&BackupManager::getSnapshots>},
    {GetNextSnapshots, always, ask<&BackupManager::getNextSnapshots>},
    {GetNextSnapshotsByDevice, hasHandle, askByHandle<&BackupManager::getNextSnapshotsByDevice>},
    {GetNextSnapshotsByBackup, hasHandleAndCount,
     askByHandleAndCount<&BackupManager::getNextSnapshotsByBackup>},
    {GetNextSnapshotsByAccount, always, ask<&BackupManager::getNextSnapshotsByAccount>},
    {GetNextSnapshotsBySchedule, hasScheduleAndCount, askSchedule},
    {GetLastSnapshots, always, ask<&BackupManager::getLastSnapshots>},
    {GetLastSnapshotsByDevice, hasHandle, askByHandle<&BackupManager::getLastSnapshotsByDevice>},
    {GetLastSnapshotsByBackup, hasHandleAndCount,
     askByHandleAndCount<&BackupManager::getLastSnapshotsByBackup>},
    {GetLastSnapshotsByAccount, always, ask<&BackupManager::getLastSnapshotsByAccount>},
};

class BackupQueryAction final : public ActionProcessor {
public:
    BackupQueryAction(ApiManager& api, ActionListener& listener, const Query& query)
        : ActionProcessor(api, listener), query(query) {}

private:
    bool validateParameters(const Action& action) const override { return query.isValid(action); }

    void process(const Action& action) override {
        query.ask(api.getBackupManager(), action, Answer{*this, action, query.ifMissing});
    }

    const Query& query;
};

} // namespace

void addBackupQueryActions(ActionProcessorDirectory& directory) {
    for (const Query& query : queries)
        directory.add<BackupQueryAction>(query.type, query);
}

} // namespace corvane
