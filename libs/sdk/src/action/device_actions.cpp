#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "backup/backup_manager.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"

// Registering, selecting and renaming the computers whose folders are backed up.
namespace corvane {
namespace {

class RegisterDeviceAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return isValidNodeName(action->getNameString());
    }

    void process(const Action& action) override {
        const NodePtr root = api.getCloud().getRootNode(NodeType::BackupRoot);
        if (!root)
            return finish(action, Error::Forbidden);
        action->setParentHandle(root->getHandle());
        api.getCloud().getNodeByName(root->getHandle(), action->getNameString(),
                                     step(&RegisterDeviceAction::add, action));
    }

    void add(const Action& action, NodePtr namesake) {
        if (namesake) {
            action->setNode(std::move(namesake));
            return finish(action, Error::AlreadyExists);
        }
        auto device = std::make_shared<MutableNodeData>();
        device->setType(NodeType::Device);
        device->setName(action->getName());
        addNewNode(action, std::move(device));
    }

    void onSaved(NodePtr device) override { api.getBackupManager().selectDevice(std::move(device)); }
};

class SelectDeviceAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    void process(const Action& action) override {
        api.getBackupManager().getDevice(action->getNodeHandle(), step(&SelectDeviceAction::select, action));
    }

    void select(const Action& action, NodePtr device) {
        if (!device)
            return finish(action, Error::NotFound);
        action->setNode(device);
        api.getBackupManager().selectDevice(device);
        api.getBackupManager().getBackups(device->getHandle(), step(&SelectDeviceAction::report, action));
    }

    void report(const Action& action, NodeListPtr backups) {
        action->setNodes(std::move(backups));
        finish(action);
    }
};

class RenameDeviceAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && isValidNodeName(action->getNameString());
    }

    void processNode(const Action& action, NodePtr device) override {
        if (device->getType() != NodeType::Device)
            return finish(action, Error::Forbidden);
        if (device->getName() == action->getName())
            return finish(action);
        api.getCloud().getNodeByName(device->getParentHandle(), action->getNameString(),
                                     step(&RenameDeviceAction::rename, action, device));
    }

    void rename(const Action& action, NodePtr device, NodePtr namesake) {
        if (namesake && namesake->getHandle() != device->getHandle()) {
            action->setNode(std::move(namesake));
            return finish(action, Error::AlreadyExists);
        }
        auto renamed = std::make_shared<MutableNodeData>(*device);
        renamed->setName(action->getName());
        saveAttributes(action, std::move(renamed));
    }

    void onSaved(NodePtr device) override { api.getBackupManager().modifyDevice(std::move(device)); }
};

} // namespace

void addDeviceActions(ActionProcessorDirectory& directory) {
    directory.add<RegisterDeviceAction>(ActionType::RegisterDevice);
    directory.add<SelectDeviceAction>(ActionType::SelectDevice);
    directory.add<RenameDeviceAction>(ActionType::RenameDevice);
}

} // namespace corvane
