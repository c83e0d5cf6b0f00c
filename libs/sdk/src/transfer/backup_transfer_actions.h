#pragma once

#include "transfer/folder_transfer_action.h"
#include "transfer/local_tree_walk.h"

namespace corvane {

class SnapshotWriter;

/// One run of the backup that is the action's node: uploads its local path into a new snapshot. Unless the
/// run is cancelled, the snapshot becomes the action's node and its status the action's error.
class BackupTransferAction : public FolderTransferAction {
public:
    BackupTransferAction(ActionProcessor& owner, ApiManager& api, Action action);

    void start() final;
    void cancel(Error error) override;

protected:
    /// Adds the files, at once or later, and then calls `endListing`.
    virtual void fillSnapshot(Handle target, std::string localPath) = 0;

    const std::shared_ptr<SnapshotWriter> snapshot;

private:
    void takeSnapshot(Error error);
    bool recordFile(const Transfer& transfer) final;
    void conclude() final;
    void finishWithSnapshot(Error error);
};

class BackupFileTransferAction final : public BackupTransferAction {
public:
    using BackupTransferAction::BackupTransferAction;

private:
    void fillSnapshot(Handle target, std::string localPath) override;
};

class BackupFolderTransferAction final : public BackupTransferAction, private LocalTreeWalk::Listener {
public:
    BackupFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action);

    void cancel(Error error) override;

private:
    void fillSnapshot(Handle target, std::string localPath) override;
    void onFolderCreated(const NodePtr& folder) override;
    void onFileFound(const std::string& path, uint64_t size, Handle parent) override;
    void onEntryFailed(const std::string& path, Error error) override;
    void onFolderRefused(const std::string& path, Error error) override { onEntryFailed(path, error); }
    void onWalkFinished() override { endListing(); }

    const std::shared_ptr<LocalTreeWalk> walk;
};

} // namespace corvane
