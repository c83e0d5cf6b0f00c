#include "api/api_manager.h"
#include "backup/backup_manager.h"
#include "backup/snapshot_order.h"
#include "corvane/log.h"
#include "data/mutable_action_data.h"

#include <algorithm>

namespace corvane {
namespace {

/// The status of a snapshot is the error code of its run. One that did not decrypt has no name, and its
/// status says nothing.
bool isComplete(const NodePtr& snapshot) {
    return snapshot->hasName() && snapshot->getStatus() == Error::Success;
}

/// A complete run that found neither a file nor a folder, as when its folder is the mount point of a disk
/// that is not mounted. The counts of a run that did not complete may fall short of what it holds.
bool isEmpty(const NodePtr& snapshot) {
    return isComplete(snapshot) && snapshot->getFileCount() == 0 && snapshot->getFolderCount() == 0;
}

bool holdsSomething(const NodePtr& snapshot) {
    return !isEmpty(snapshot);
}

bool isGood(const NodePtr& snapshot) {
    return isComplete(snapshot) && holdsSomething(snapshot);
}

} // namespace

void BackupManager::purgeSnapshots(NodePtr backup) {
    if (backup->getMaxSnapshots() == 0)
        return LOG_DEBUG("No snapshot limit for backup: {}", backup->getName());
    LOG_DEBUG("Checking the number of snapshots for backup: {} (limit {})", backup->getName(),
              backup->getMaxSnapshots());
    getBackup(backup->getHandle(), listing(std::bind_front(&BackupManager::deleteSurplus, this, backup)));
}

void BackupManager::deleteSurplus(const NodePtr& backup, NodeListPtr snapshots) {
    if (!snapshots || snapshots->empty())
        return LOG_WARN("No snapshots found for backup {}", backup->getName());
    const size_t count = snapshots->size();
    const size_t limit = backup->getMaxSnapshots();
    if (count <= limit)
        return LOG_DEBUG("{} of {} snapshots found for backup {}", count, limit, backup->getName());
    LOG_DEBUG("There are too many snapshots for backup {} ({} of {})", backup->getName(), count, limit);

    std::ranges::sort(*snapshots, isNewerSnapshot);
    const NodePtr newest = snapshots->front();
    // Empty snapshots go first, so that runs on a folder whose disk is missing never push out those that hold
    // files. The newest good one stays, and so does the last run's, even beyond the limit.
    std::stable_partition(snapshots->begin(), snapshots->end(), holdsSomething);
    const auto good = std::ranges::find_if(*snapshots, isGood);
    const NodePtr spared = good == snapshots->end() ? nullptr : *good;
    for (size_t position = count - 1; position >= limit; --position) {
        const NodePtr& snapshot = (*snapshots)[position];
        if (snapshot == spared || snapshot == newest)
            continue;
        LOG_DEBUG("Deleting snapshot: {}", snapshot->getName());
        const auto deletion = std::make_shared<MutableActionData>(ActionType::DeleteNode);
        deletion->setNodeHandle(snapshot->getHandle());
        api.sendAction(deletion);
    }
}

} // namespace corvane
