#include "action/action_processor_directory.h"
#include "action/link_text.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "action/operations.h"
#include "api/session.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_manager.h"
#include "request/account/account_requests.h"
#include "request/node_requests.h"
#include "request/shared_drive_requests.h"

namespace corvane {
namespace {

/// A shared drive is a tree whose key the service holds wrapped for its owner and for each account that it is
/// shared with. The slots choose the operation, then the number does. Changes are made to a copy of the
/// drive: the model takes them from the service's answer.
class ManageSharedDrivesAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    using Self = ManageSharedDrivesAction;
    using enum SharedDriveOperation;

    static SharedDriveOperation operationOf(const Action& action) {
        return SharedDriveOperation{action->getNumber()};
    }

    bool validateParameters(const Action& action) const override {
        return !action->getName() || isValidNodeName(action->getNameString());
    }

    void process(const Action& action) override {
        if (action->getName())
            return makeKey(action);
        if (!action->getNodeHandle()) {
            action->setNodes(api.getCloud().getSharedDrives());
            return finish(action);
        }

        const NodePtr drive = findDrive(action);
        if (!drive)
            return finish(action, Error::NotFound);
        action->setNode(drive);
        if (action->getAccountHandle() || action->getLink())
            return askForAccount(action, *drive);

        switch (operationOf(action)) {
        case Permissions: return send<SharedDriveInfoRequest>(action);
        case Archive:
        case Unarchive:
        case Nest: return change(action, *drive);
        default: return removeOrLeave(action, *drive);
        }
    }

    NodePtr findDrive(const Action& action) const {
        if (NodePtr drive = api.getCloud().getSharedDrive(action->getNodeHandle()))
            return drive;
        // In a session on its link, the drive is the cloud root.
        const NodePtr root = api.getCloud().getCloudRoot();
        const bool isLinked =
            root && root->getType() == NodeType::SharedDrive && root->getHandle() == action->getNodeHandle();
        return isLinked && operationOf(action) == Permissions ? root : nullptr;
    }

    /// Why no drive can be nested below `parent`, which is 0 for the top.
    Error checkParent(Handle parent) const {
        if (!parent)
            return Error::Success;
        const NodePtr drive = api.getCloud().getSharedDrive(parent);
        return !drive ? Error::NotFound : drive->isExternal() ? Error::Forbidden : Error::Success;
    }

    // Creating

    void makeKey(const Action& action) {
        if (const Error error = checkParent(action->getParentHandle()); error.isFailure())
            return finish(action, error);
        const Bytes key = api.getCryptoManager().generateRandomKey();
        api.getCryptoManager().encryptNodeKeyWithDefaultScheme(key, api.getSession().accountKey,
                                                               step(&Self::makeNode, action, key));
    }

    void makeNode(const Action& action, Bytes key, OptionalBytes wrapped) {
        if (!wrapped)
            return finish(action, Error::Cryptographic);
        action->setPrivateKey(std::move(wrapped));
        api.getCloud().newNode(std::move(key), NodeType::SharedDrive, step(&Self::create, action));
    }

    void create(const Action& action, EncryptedNodePtr drive) {
        if (!drive)
            return finish(action, Error::Cryptographic);
        drive->setExtraNumber(action->getParentHandle());
        api.sendRequest(std::make_shared<NewSharedDriveRequest>(action, drive, api.getInstanceId()),
                        step(&Self::saveName, action));
    }

    void saveName(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        saveAttributes(action, std::make_shared<MutableNodeData>(*action->getNode()));
    }

    // Sharing and unsharing

    void askForAccount(const Action& action, const NodeData& drive) {
        if (operationOf(action) == Basic && (drive.isExternal() || drive.isArchived()))
            return finish(action, Error::Forbidden);
        if (action->getLink())
            action->setAccountHandle(parseAccountLink(action->getLinkString()));
        if (!action->getAccountHandle())
            return finish(action, Error::WrongParameters);
        api.sendRequest(std::make_shared<AccountInfoRequest>(action), step(&Self::wrapForAccount, action));
    }

    void wrapForAccount(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        if (operationOf(action) != Basic)
            return share(action, Bytes{});
        api.getCryptoManager().encryptNodeKey(
            SchemeId::Asymmetric, api.getCloud().getFilesystemNodeKey(action->getNode()->getFilesystem()),
            action->getPublicKey().value_or(Bytes{}), step(&Self::share, action));
    }

    void share(const Action& action, OptionalBytes driveKey) {
        if (!driveKey)
            return finish(action, Error::Cryptographic);
        send<ShareFilesystemRequest>(action, std::move(*driveKey), api.getInstanceId());
    }

    // Archiving, nesting and deleting

    void change(const Action& action, const NodeData& drive) {
        if (drive.isExternal())
            return finish(action, Error::Forbidden);
        const auto changed = std::make_shared<MutableNodeData>(drive);
        if (operationOf(action) == Nest)
            return nest(action, changed);
        changed->setArchived(operationOf(action) == Archive);
        if (!changed->isArchived())
            return saveAttributes(action, changed);
        // The caller goes on to withdraw the permissions that this lists.
        api.sendRequest(std::make_shared<SharedDriveInfoRequest>(action),
                        step(&Self::archive, action, changed));
    }

    void archive(const Action& action, MutableNodePtr archived) {
        if (action->getError().isFailure())
            return finish(action);
        saveAttributes(action, std::move(archived));
    }

    void nest(const Action& action, MutableNodePtr drive) {
        const Handle parent = action->getParentHandle();
        if (const Error error = checkParent(parent); error.isFailure())
            return finish(action, error);
        // Drives nested in a circle would be listed nowhere.
        if (isNestedIn(parent, drive->getHandle()))
            return finish(action, Error::Forbidden);
        drive->setExtraNumber(parent);
        saveAttributes(action, std::move(drive));
    }

    bool isNestedIn(Handle inner, Handle outer) const {
        const Cloud& cloud = api.getCloud();
        for (auto stepsLeft = cloud.getSharedDrives()->size(); inner != outer && stepsLeft > 0; --stepsLeft) {
            const NodePtr drive = cloud.getSharedDrive(inner);
            inner = drive ? drive->getSharedDriveExtraNumber() : 0;
        }
        return inner == outer;
    }

    void removeOrLeave(const Action& action, const NodeData& drive) {
        if (!drive.isExternal() && !drive.isArchived())
            return finish(action, Error::Forbidden);
        action->setValue(drive.getFilesystem());
        send<DeleteNodeRequest>(action, api.getInstanceId());
    }
};

class ManageMeetingsAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    void process(const Action& action) override {
        const NodePtr drive = api.getCloud().getSharedDrive(action->getNodeHandle());
        if (!drive)
            finish(action, Error::NotFound);
        else if (drive->isArchived())
            finish(action, Error::Forbidden);
        else
            send<GetMeetingAccessRequest>(action);
    }
};

} // namespace

void addSharedDriveActions(ActionProcessorDirectory& directory) {
    directory.add<ManageSharedDrivesAction>(ActionType::ManageSharedDrives);
    directory.add<ManageMeetingsAction>(ActionType::ManageMeetings);
}

} // namespace corvane
