#pragma once

#include "corvane/listeners.h"
#include "corvane/node_data.h"
#include "loop/loop.h"

#include <map>

namespace corvane {

class ApiManager;
class Clock;
class Cloud;

/// The backup scheduler. It starts a BACKUP action whenever an active backup is due, keeps the number of
/// snapshots within the limit, and answers questions on devices, backups and snapshots. Main loop only.
///
/// A backup is active once the client has armed it on the selected device. None of that is stored: the client
/// selects and arms anew after every load of the node tree.
class BackupManager final : public ActionListener {
public:
    using RunTimes = std::shared_ptr<std::vector<int64_t>>;
    using NodeCallback = std::function<void(NodePtr)>;
    using NodeListCallback = std::function<void(NodeListPtr)>;
    /// Time i is the next run of backup i.
    using NextRunsCallback = std::function<void(NodeListPtr backups, RunTimes times)>;

    /// Without a clock, it goes by the system's. To be stopped before the loop is.
    BackupManager(Cloud& cloud, Loop& loop, ApiManager& api, std::shared_ptr<Clock> ownClock);

    /// Takes the backups root from the loaded tree. No backup is active afterwards.
    void start();
    /// Also clears the selection. Snapshots under way go on.
    void stop();
    bool isStarted() const { return backupsRoot != nullptr; }

    /// Unix seconds, by the clock of the settings.
    int64_t now() const;

    // The selected device

    NodePtr getSelectedDevice() const { return selectedDevice; }
    /// Disarms every backup, also if the device was selected already.
    void selectDevice(NodePtr device);
    /// Takes a new version of the selected device; selects the device if none is.
    void modifyDevice(NodePtr device);

    // Active backups. A backup of another device than the selected one is ignored.

    bool isBackupOfSelectedDevice(const NodeData& node) const;
    bool isActiveBackup(const NodeData& node) const;
    /// In the order of their handles.
    NodeListPtr getActiveBackups() const;

    void addBackup(NodePtr backup);
    /// Makes the backup active, plans its next run, and purges.
    void setupBackup(NodePtr backup);
    /// The same, but a backup that is active already keeps the version that the scheduler holds.
    void authorizeBackup(NodePtr backup);
    /// The same, but only if the backup is active.
    void modifyBackup(NodePtr backup);
    /// Disarms it. The node stays.
    void deleteBackup(const NodeData& backup);

    /// News from the service, on nodes of any type.
    void onExternalChange(NodePtr node);
    void onNodeDeleted(const NodeData& node);

    // Snapshots under way

    bool isBackupRunning(const NodeData& backup) const { return runningBackups.contains(backup.getHandle()); }
    /// Holds until `run` finishes.
    void setBackupRunning(const NodeData& backup, const ActionData& run);

    // Lookups. They answer in a later task: null if the node is unknown or the scheduler is stopped.

    void getDevices(NodeListCallback done);
    void getDevice(Handle device, NodeCallback done);
    void getDeviceByName(std::string name, NodeCallback done);
    void getBackups(Handle device, NodeListCallback done);
    void getBackup(Handle backup, NodeCallback done);
    void getBackupByName(Handle device, std::string name, NodeCallback done);

    /// Oldest first.
    void getSnapshots(Handle backup, NodeListCallback done);
    /// Newest first; all of them unless `count` is positive.
    void getLastSnapshotsByBackup(Handle backup, int32_t count, NodeListCallback done);
    /// The newest snapshot of each backup of a device, of the selected device, or of every device.
    void getLastSnapshotsByDevice(Handle device, NodeListCallback done);
    void getLastSnapshots(NodeListCallback done);
    void getLastSnapshotsByAccount(NodeListCallback done);

    // Coming runs, by the schedule alone. `invalidInstant` stands for one that never comes.

    static bool isValidCronExpression(std::string_view cron);
    /// Those after now and not before `startTime`; none if the expression is invalid.
    RunTimes getNextSnapshotsForSchedule(int64_t startTime, std::string_view cron, int32_t count) const;
    void getNextSnapshotsByBackup(Handle backup, int32_t count, std::function<void(RunTimes)> done);
    /// For the backups of a device, for the active ones, or for all. These may answer at once.
    void getNextSnapshotsByDevice(Handle device, NextRunsCallback done);
    void getNextSnapshots(NextRunsCallback done);
    void getNextSnapshotsByAccount(NextRunsCallback done);

private:
    struct ActiveBackup {
        NodePtr node;
        std::optional<int64_t> nextRun;
    };

    using ListLookup = std::function<void(Handle, NodeListCallback)>;

    bool isSelected(Handle device) const;
    bool checkDevice(const NodeData& backup, std::string_view operation) const;

    void planNextRun(ActiveBackup& backup, bool keepsSchedule);
    void setTimer();
    void runDueBackups();
    NodePtr clearPendingStatus(const NodeData& backup);
    void startSnapshot(const NodePtr& backup);
    void onActionFinish(std::shared_ptr<ActionData> run) override;

    void purgeSnapshots(NodePtr backup);
    void deleteSurplus(const NodePtr& backup, NodeListPtr snapshots);

    void postNothing(std::function<void(std::nullptr_t)> done);
    NodeCallback listing(NodeListCallback done);
    NodeListCallback gathering(ListLookup lookup, NodeListCallback done);
    void getBackupsLastFirst(Handle device, NodeListCallback done);
    void answerNextRuns(const NextRunsCallback& done, NodeListPtr backups) const;

    Cloud& cloud;
    Loop& loop;
    ApiManager& api;
    const std::shared_ptr<Clock> clock;
    const std::shared_ptr<Task> onClockSet;

    NodePtr backupsRoot;
    NodePtr selectedDevice;
    std::map<Handle, ActiveBackup> activeBackups;
    std::map<Handle, int32_t> runningBackups; ///< With the id of the action that makes the snapshot.
    TimerHandle timer{};                      ///< For the earliest run.
};

} // namespace corvane
