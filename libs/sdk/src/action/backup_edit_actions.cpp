#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "action/operations.h"
#include "backup/backup_manager.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"

#include <algorithm>
#include <limits>

// Creating and changing backups, and letting them run on this computer.
namespace corvane {
namespace {

/// CREATE_BACKUP and MODIFY_BACKUP give every attribute: the text is the schedule, the link the local path.
bool describesBackup(const Action& action) {
    const int32_t status = action->getNumber2();
    return isValidNodeName(action->getNameString()) &&
           BackupManager::isValidCronExpression(action->getTextString()) && action->getLink() &&
           status >= 0 && status <= toNumber(BackupStatus::Pending);
}

void describe(MutableNodeData& backup, const Action& action) {
    backup.setName(action->getName());
    backup.setCronExpression(action->getText());
    backup.setLocalPath(action->getLink());
    backup.setStartTime(static_cast<int64_t>(action->getValue()));
    // Cut to 16 bits, a large limit would become a small one, and cost snapshots.
    backup.setMaxSnapshots(std::clamp<int32_t>(action->getNumber(), 0, std::numeric_limits<uint16_t>::max()));
    backup.setStatus(static_cast<uint8_t>(action->getNumber2()));
}

class CreateBackupAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    bool validateParameters(const Action& action) const override { return describesBackup(action); }

    void process(const Action& action) override {
        const NodePtr device = api.getBackupManager().getSelectedDevice();
        if (!device)
            return finish(action, Error::Forbidden);
        action->setParentHandle(device->getHandle());
        api.getCloud().getNodeByName(device->getHandle(), action->getNameString(),
                                     step(&CreateBackupAction::add, action, device));
    }

    void add(const Action& action, NodePtr device, NodePtr namesake) {
        if (namesake)
            return finish(action, Error::AlreadyExists);
        auto backup = std::make_shared<MutableNodeData>();
        backup->setType(NodeType::Backup);
        backup->setDevice(device->getName());
        describe(*backup, action);
        addNewNode(action, std::move(backup));
    }

    void onSaved(NodePtr backup) override { api.getBackupManager().addBackup(std::move(backup)); }
};

/// Changes attributes of a backup, and has the scheduler follow if the backup is active.
class BackupChange : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

protected:
    virtual void change(MutableNodeData& backup, const Action& action) const = 0;

    void processNode(const Action& action, NodePtr backup) override {
        if (backup->getType() != NodeType::Backup)
            return finish(action, Error::Forbidden);
        auto changed = std::make_shared<MutableNodeData>(*backup);
        changed->setExtraNumber(0);
        change(*changed, action);
        if (changed->getName() == backup->getName())
            return saveAttributes(action, std::move(changed));
        api.getCloud().getNodeByName(changed->getParentHandle(), changed->getName(),
                                     step(&BackupChange::saveUnderNewName, action, changed));
    }

private:
    void saveUnderNewName(const Action& action, MutableNodePtr changed, NodePtr namesake) {
        if (namesake && namesake->getHandle() != changed->getHandle())
            return finish(action, Error::AlreadyExists);
        saveAttributes(action, std::move(changed));
    }

    void onSaved(NodePtr backup) override { api.getBackupManager().modifyBackup(std::move(backup)); }
};

/// A change that names the local path. The user has chosen that here, so the backup becomes active.
class ArmingBackupChange : public BackupChange {
public:
    using BackupChange::BackupChange;

private:
    void onSaved(NodePtr backup) final { api.getBackupManager().setupBackup(std::move(backup)); }
};

class ModifyBackupAction final : public ArmingBackupChange {
public:
    using ArmingBackupChange::ArmingBackupChange;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && describesBackup(action);
    }

    void change(MutableNodeData& backup, const Action& action) const override {
        describe(backup, action);
        backup.setExtraNumber(backup.getMaxSnapshots());
    }
};

class ChangeBackupPathAction final : public ArmingBackupChange {
public:
    using ArmingBackupChange::ArmingBackupChange;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && action->getName();
    }

    void change(MutableNodeData& backup, const Action& action) const override {
        backup.setLocalPath(action->getName());
    }
};

class RenameBackupAction final : public BackupChange {
public:
    using BackupChange::BackupChange;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && isValidNodeName(action->getNameString());
    }

    void processNode(const Action& action, NodePtr backup) override {
        if (backup->getType() == NodeType::Backup && backup->getName() == action->getName())
            return finish(action);
        BackupChange::processNode(action, std::move(backup));
    }

    void change(MutableNodeData& backup, const Action& action) const override {
        backup.setName(action->getName());
    }
};

class ChangeBackupScheduleAction final : public BackupChange {
public:
    using BackupChange::BackupChange;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && BackupManager::isValidCronExpression(action->getNameString());
    }

    void change(MutableNodeData& backup, const Action& action) const override {
        if (const auto startTime = static_cast<int64_t>(action->getValue()))
            backup.setStartTime(startTime);
        backup.setCronExpression(action->getName());
    }
};

class ChangeBackupStatusAction final : public BackupChange {
public:
    using BackupChange::BackupChange;

private:
    void change(MutableNodeData& backup, const Action& action) const override {
        backup.setStatus(static_cast<uint8_t>(action->getNumber2()));
    }
};

class AuthorizeBackupAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    void processNode(const Action& action, NodePtr backup) override {
        BackupManager& scheduler = api.getBackupManager();
        if (backup->getType() != NodeType::Backup)
            return finish(action, Error::WrongParameters);
        if (!scheduler.isBackupOfSelectedDevice(*backup))
            return finish(action, Error::Forbidden);
        action->setNode(backup);
        if (BackupAuthorization{action->getNumber()} == BackupAuthorization::Withdraw)
            scheduler.deleteBackup(*backup);
        else
            scheduler.authorizeBackup(std::move(backup));
        finish(action);
    }
};

} // namespace

void addBackupEditActions(ActionProcessorDirectory& directory) {
    directory.add<CreateBackupAction>(ActionType::CreateBackup);
    directory.add<ModifyBackupAction>(ActionType::ModifyBackup);
    directory.add<RenameBackupAction>(ActionType::RenameBackup);
    directory.add<ChangeBackupScheduleAction>(ActionType::ChangeBackupSchedule);
    directory.add<ChangeBackupPathAction>(ActionType::ChangeBackupPath);
    directory.add<ChangeBackupStatusAction>(ActionType::ChangeBackupStatus);
    directory.add<AuthorizeBackupAction>(ActionType::AuthorizeBackup);
}

} // namespace corvane
