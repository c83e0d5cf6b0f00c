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

    // The newest complete snapshot stays, even if that makes one more than the limit.
    std::ranges::sort(*snapshots, isNewerSnapshot);
    const size_t spared = std::ranges::find_if(*snapshots, isComplete) - snapshots->begin();
    for (size_t position = count - 1; position >= limit; --position) {
        if (position == spared)
            continue;
        const NodeData& snapshot = *(*snapshots)[position];
        LOG_DEBUG("Deleting snapshot: {}", snapshot.getName());
        const auto deletion = std::make_shared<MutableActionData>(ActionType::DeleteNode);
        deletion->setNodeHandle(snapshot.getHandle());
        api.sendAction(deletion);
    }
}

} // namespace corvane
