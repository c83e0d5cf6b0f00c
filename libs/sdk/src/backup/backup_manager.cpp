#include "backup/backup_manager.h"

#include "api/api_manager.h"
#include "backup/clock.h"
#include "backup/cron.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "data/mutable_action_data.h"
#include "data/mutable_node_data.h"

#include <algorithm>

namespace corvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

/// A loop's timer stands still while the machine sleeps and misses a clock that is set, so the wall clock is
/// read at least this often while a run is planned.
constexpr seconds longestWait{60};

bool haveSameSchedule(const NodeData& one, const NodeData& other) {
    return one.getStartTime() == other.getStartTime() && one.getCronExpression() == other.getCronExpression();
}

} // namespace

BackupManager::BackupManager(Cloud& cloud, Loop& loop, ApiManager& api, std::shared_ptr<Clock> ownClock)
    : cloud(cloud),
      loop(loop),
      api(api),
      clock(ownClock ? std::move(ownClock) : std::make_shared<Clock>()),
      onClockSet(std::make_shared<Task>([this] { this->loop.post([this] { runDueBackups(); }); })) {
    clock->watch(onClockSet);
}

void BackupManager::start() {
    backupsRoot = cloud.getRootNode(NodeType::BackupRoot);
    selectDevice(selectedDevice);
}

void BackupManager::stop() {
    selectDevice(nullptr);
    backupsRoot.reset();
}

int64_t BackupManager::now() const {
    return std::chrono::floor<seconds>(clock->now().time_since_epoch()).count();
}

void BackupManager::selectDevice(NodePtr device) {
    selectedDevice = std::move(device);
    activeBackups.clear();
    setTimer();
}

void BackupManager::modifyDevice(NodePtr device) {
    if (selectedDevice && !isSelected(device->getHandle()))
        return LOG_ERROR("Modifying wrong device: {} - {}", selectedDevice->getName(), device->getName());
    selectedDevice = std::move(device);
}

bool BackupManager::isSelected(Handle device) const {
    return selectedDevice && selectedDevice->getHandle() == device;
}

bool BackupManager::isBackupOfSelectedDevice(const NodeData& node) const {
    return node.getType() == NodeType::Backup && isSelected(node.getParentHandle());
}

bool BackupManager::isActiveBackup(const NodeData& node) const {
    return isBackupOfSelectedDevice(node) && activeBackups.contains(node.getHandle());
}

NodeListPtr BackupManager::getActiveBackups() const {
    auto backups = std::make_shared<NodeList>();
    for (const auto& [handle, backup] : activeBackups)
        backups->push_back(backup.node);
    return backups;
}

bool BackupManager::checkDevice(const NodeData& backup, std::string_view operation) const {
    if (isSelected(backup.getParentHandle()))
        return true;
    if (selectedDevice)
        LOG_WARN("Device doesn't match in {}", operation);
    else
        LOG_WARN("No device selected");
    return false;
}

void BackupManager::addBackup(NodePtr backup) {
    if (checkDevice(*backup, "addBackup"))
        setupBackup(std::move(backup));
}

void BackupManager::setupBackup(NodePtr backup) {
    if (!checkDevice(*backup, "setupBackup"))
        return;
    ActiveBackup& active = activeBackups[backup->getHandle()];
    const bool keepsSchedule = active.node && haveSameSchedule(*active.node, *backup);
    active.node = std::move(backup);
    planNextRun(active, keepsSchedule);
    setTimer();
}

void BackupManager::authorizeBackup(NodePtr backup) {
    // The model still says "pending" until the service has answered that the run began.
    setupBackup(isActiveBackup(*backup) ? activeBackups.at(backup->getHandle()).node : backup);
}

void BackupManager::modifyBackup(NodePtr backup) {
    if (selectedDevice && !checkDevice(*backup, "modifyBackup"))
        return;
    if (!isActiveBackup(*backup))
        return LOG_DEBUG("Modified backup is not active");
    setupBackup(std::move(backup));
}

void BackupManager::deleteBackup(const NodeData& backup) {
    if (!checkDevice(backup, "deleteBackup"))
        return;
    if (!isActiveBackup(backup))
        return LOG_ERROR("Backup to delete not found: {}", backup.getName());
    LOG_DEBUG("Deleting backup: {}", backup.getName());
    activeBackups.erase(backup.getHandle());
    setTimer();
}

void BackupManager::onExternalChange(NodePtr node) {
    if (isSelected(node->getHandle()))
        return modifyDevice(std::move(node));
    if (!isBackupOfSelectedDevice(*node))
        return;
    if (!isActiveBackup(*node))
        return LOG_DEBUG("External change in blocked backup");

    // Only the user of this computer may choose which of its files are read.
    if (node->getLocalPath() != activeBackups.at(node->getHandle()).node->getLocalPath()) {
        LOG_DEBUG("Blocking backup due to a changed local path");
        return deleteBackup(*node);
    }
    LOG_DEBUG("Updating active backup");
    modifyBackup(std::move(node));
}

void BackupManager::onNodeDeleted(const NodeData& node) {
    if (isSelected(node.getHandle())) {
        selectDevice(nullptr);
    } else if (isActiveBackup(node)) {
        LOG_DEBUG("Stopping deleted backup");
        deleteBackup(node);
    }
}

void BackupManager::planNextRun(ActiveBackup& backup, bool keepsSchedule) {
    const NodeData& node = *backup.node;
    if (!node.isEnabled()) {
        backup.nextRun.reset();
        return LOG_DEBUG("Backup is disabled: {}", node.getName());
    }
    const RunTimes times =
        getNextSnapshotsForSchedule(node.getStartTime(), node.getCronExpressionString(), 1);
    if (times->empty())
        return;
    purgeSnapshots(backup.node);

    // A run that is due and still waits for the timer must not be lost.
    if (keepsSchedule && backup.nextRun && *backup.nextRun <= now())
        return;
    if (node.isPending()) {
        LOG_DEBUG("Backup is pending. Triggering an immediate snapshot: {}", node.getName());
        backup.nextRun = now();
    } else if (times->front() == invalidInstant) {
        backup.nextRun.reset();
    } else {
        LOG_DEBUG("Backup {} will be executed in {} seconds", node.getName(), times->front() - now());
        backup.nextRun = times->front();
    }
}

void BackupManager::setTimer() {
    loop.removeTimer(std::exchange(timer, Loop::invalidTimer()));
    std::optional<int64_t> earliest;
    for (const auto& [handle, backup] : activeBackups) {
        if (backup.nextRun && (!earliest || *backup.nextRun < *earliest))
            earliest = backup.nextRun;
    }
    if (!earliest)
        return;
    const auto wait = seconds{*earliest} - std::chrono::floor<milliseconds>(clock->now().time_since_epoch());
    timer = loop.addTimer(std::clamp<milliseconds>(wait, {}, longestWait), [this] { runDueBackups(); });
}

void BackupManager::runDueBackups() {
    for (auto& [handle, backup] : activeBackups) {
        if (!backup.nextRun || *backup.nextRun > now())
            continue;
        if (backup.node->isPending())
            backup.node = clearPendingStatus(*backup.node);
        startSnapshot(backup.node);
        backup.nextRun.reset();
        planNextRun(backup, true);
    }
    setTimer();
}

NodePtr BackupManager::clearPendingStatus(const NodeData& backup) {
    LOG_DEBUG("Removing pending status: {}", backup.getName());
    const auto change = std::make_shared<MutableActionData>(ActionType::ChangeBackupStatus);
    change->setNodeHandle(backup.getHandle());
    change->setNumber2(toNumber(BackupStatus::Enabled));
    api.sendAction(change);

    auto enabled = std::make_shared<MutableNodeData>(backup);
    enabled->setStatus(toNumber(BackupStatus::Enabled));
    return enabled;
}

void BackupManager::startSnapshot(const NodePtr& backup) {
    LOG_DEBUG("Starting snapshot {} for folder {} in device {}", backup->getName(),
              backup->getLocalPathString(), selectedDevice->getName());
    const auto run = std::make_shared<MutableActionData>(ActionType::Backup);
    run->setNode(backup);
    run->setName(backup->getName());
    run->setNodeHandle(backup->getHandle());
    run->setOwnerListener(this);
    api.sendAction(run);
}

void BackupManager::setBackupRunning(const NodeData& backup, const ActionData& run) {
    runningBackups[backup.getHandle()] = run.getId();
}

void BackupManager::onActionFinish(std::shared_ptr<ActionData> run) {
    const std::string name = run->getNameString();
    LOG_DEBUG("Snapshot finished: {}", name);
    std::erase_if(runningBackups, [&](const auto& running) { return running.second == run->getId(); });

    const auto backup = activeBackups.find(run->getNodeHandle());
    if (backup == activeBackups.end())
        return;
    const Error error = run->getError();
    if (error.is(Error::ServerBusy) && isBackupRunning(*backup->second.node))
        return LOG_WARN("[{}] Unable to run simultaneous snapshots of the same backup", name);
    if (error.isFailure())
        LOG_ERROR("[{}] Snapshot finished with error {}: {}", name, toNumber(error.getCode()),
                  error.getMessage());
    else
        LOG_INFO("[{}] Snapshot finished successfully {}: {}", name, toNumber(error.getCode()),
                 error.getMessage());
    purgeSnapshots(backup->second.node);
}

} // namespace corvane
