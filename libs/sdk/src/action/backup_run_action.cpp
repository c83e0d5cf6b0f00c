#include "action/action_processor_directory.h"
#include "backup/backup_manager.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "data/mutable_node_data.h"
#include "filesystem/filesystem_module.h"
#include "transfer/transfer_manager.h"

namespace corvane {
namespace {

/// Runs one snapshot of a backup. The backup manager hears of the finish, and clears the running flag then.
class BackupAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    void process(const Action& action) override {
        api.getCloud().getNodeById(action->getNodeHandle(), step(&BackupAction::findSource, action));
    }

    void findSource(const Action& action, NodePtr backup) {
        if (!backup || backup->getType() != NodeType::Backup)
            return finish(action, Error::WrongParameters);
        // Another client may have changed the path since the scheduler started this run.
        if (const NodePtr armed = action->getNode(); armed && armed->getLocalPath() != backup->getLocalPath())
            return finish(action, Error::Forbidden);
        api.getFilesystem().stat(backup->getLocalPathString(), step(&BackupAction::begin, action, backup));
    }

    void begin(const Action& action, const NodePtr& backup, std::optional<FileStatus> source) {
        BackupManager& backups = api.getBackupManager();
        if (!source || source->kind == FileKind::Other)
            return finish(action, Error::NotFound);
        if (!backups.isBackupOfSelectedDevice(*backup))
            return finish(action, Error::Forbidden);
        if (backups.isBackupRunning(*backup)) {
            LOG_WARN("Skipping backup because it's already running");
            return finish(action, Error::ServerBusy);
        }
        action->setNode(backup);
        action->setSize(source->size);
        action->setNumber(toNumber(source->kind));
        backups.setBackupRunning(*backup, *action);
        api.getTransferManager().processTransferAction(action, *this);
    }
};

} // namespace

void addBackupRunAction(ActionProcessorDirectory& directory) {
    directory.add<BackupAction>(ActionType::Backup);
}

} // namespace corvane
