#include "backup/backup_manager.h"
#include "corvane/corvane.h"
#include "shell/settings.h"
#include "shell/utils.h"

// Switching the computer off once a chosen backup has run and nothing is left to transfer.

void BackupManager::setShutdown(bool enable) {
    setSetting(setting::shutdown, enable);
    emit sendMessage(enable ? tr("Shutdown enabled successfully") : tr("Shutdown disabled successfully"));
}

bool BackupManager::getShutdown() {
    return getSetting(setting::shutdown).toBool();
}

void BackupManager::toggleShutdownBackup(QString handle) {
    QStringList handles = getSetting(setting::shutdownBackups).toStringList();
    const bool removed = handles.removeAll(handle) > 0;
    if (!removed)
        handles << handle;
    setSetting(setting::shutdownBackups, handles);
    emit sendMessage(removed ? tr("Backup removed from shutdown list") : tr("Backup added to shutdown list"));
    emit reloadShutdownTag();
}

bool BackupManager::isShutdownBackup(QString handle) {
    return getSetting(setting::shutdownBackups).toStringList().contains(handle);
}

void BackupManager::checkShutdown(const Action& transfer) {
    if (!hasSession())
        return;
    // Downloading a snapshot of a chosen backup is no run of it.
    const corvane::NodePtr node = transfer->getNode();
    if (node && transfer->getType() == corvane::ActionType::Backup && leftSnapshot(transfer) &&
        isShutdownBackup(toDecimal(node->getParentHandle())))
        shutdownPending = true;
    // Whatever the outcome: the last transfer may end cancelled or failed, without a node.
    if (shutdownPending)
        sdk->getTransfers(onSuccess(std::bind_front(&BackupManager::onTransfersForShutdown, this)));
}

void BackupManager::onTransfersForShutdown(const Action& action) {
    const auto isFinished = [](const Action& transfer) { return transfer->getNumber2() == Utils::FINISHED; };
    if (!shutdownPending || !getShutdown() || !std::ranges::all_of(*action->getActions(), isFinished))
        return;
    shutdownPending = false;
    shutdownTimer.start();
    emit showShutdownAlert();
}

void BackupManager::onShutdown() {
    if (--shutdownCount > 0)
        emit reloadShutdownCount(shutdownCount);
    else
        doShutdown();
}

void BackupManager::doShutdown() {
    cancelShutdown();
    sendShutdown();
}

void BackupManager::cancelShutdown() {
    shutdownTimer.stop();
    shutdownCount = shutdownSeconds;
}
