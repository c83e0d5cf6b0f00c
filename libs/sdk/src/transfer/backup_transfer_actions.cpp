#include "transfer/backup_transfer_actions.h"

#include "backup/backup_manager.h"
#include "backup/snapshot_writer.h"
#include "corvane/log.h"
#include "corvane/node_data.h"

namespace corvane {

BackupTransferAction::BackupTransferAction(ActionProcessor& owner, ApiManager& api, Action action)
    : FolderTransferAction(owner, api, std::move(action), TransferDirection::Upload),
      snapshot(std::make_shared<SnapshotWriter>(api)) {}

void BackupTransferAction::start() {
    snapshot->create(*action->getNode(), api.getBackupManager().now(),
                     step(&BackupTransferAction::takeSnapshot));
}

void BackupTransferAction::takeSnapshot(Error error) {
    if (error.isFailure())
        return finishWithSnapshot(error);
    fillSnapshot(snapshot->getNode()->getHandle(), action->getNode()->getLocalPathString());
}

bool BackupTransferAction::recordFile(const Transfer& transfer) {
    LOG_DEBUG("Finished transfer for {} with error {}", transfer->getFileString(),
              transfer->getErrorMessage());
    const Error error = transfer->getError();
    if (error.isSuccess())
        snapshot->countFile(transfer->getSize());
    else
        snapshot->countFailure(error);
    return error.isSuccess();
}

void BackupTransferAction::conclude() {
    snapshot->close(api.getBackupManager().now(), step(&BackupTransferAction::finishWithSnapshot));
}

void BackupTransferAction::finishWithSnapshot(Error error) {
    action->setNode(snapshot->getNode());
    finish(error);
}

void BackupTransferAction::cancel(Error error) {
    snapshot->cancel(api.getBackupManager().now());
    finish(error);
}

void BackupFileTransferAction::fillSnapshot(Handle target, std::string localPath) {
    LOG_DEBUG("[sta] New single transfer action");
    addFile(makeUpload(std::move(localPath), action->getSize(), target));
    endListing();
}

BackupFolderTransferAction::BackupFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action)
    : BackupTransferAction(owner, api, std::move(action)),
      walk(std::make_shared<LocalTreeWalk>(api, static_cast<Listener&>(*this), "bfta")) {}

void BackupFolderTransferAction::cancel(Error error) {
    walk->stop();
    BackupTransferAction::cancel(error);
}

void BackupFolderTransferAction::fillSnapshot(Handle target, std::string localPath) {
    walk->startInside(target, std::move(localPath));
}

void BackupFolderTransferAction::onFolderCreated(const NodePtr&) {
    snapshot->countFolder();
}

void BackupFolderTransferAction::onFileFound(const std::string& path, uint64_t size, Handle parent) {
    LOG_DEBUG("[sta] New file transfer in folder backup");
    addFile(makeUpload(path, size, parent));
}

void BackupFolderTransferAction::onEntryFailed(const std::string& path, Error) {
    listFailedFile(path);
    snapshot->countFailure(Error::InputOutput);
}

} // namespace corvane
