#include "api/corvane_slots.h"

#include "api/api_client.h"
#include "loop/callback_dispatcher.h"

namespace corvane {

void Corvane::getOpenSecrets(ActionListener* listener) {
    send(ActionType::ManageSecrets, listener, {.number = SecretOperation::List});
}

void Corvane::createSecret(const std::string& name, const std::string& password, ActionListener* listener) {
    send(ActionType::ManageSecrets, listener,
         {.password = password, .name = name, .number = SecretOperation::Create});
}

void Corvane::openSecret(const std::string& name, const std::string& password, ActionListener* listener) {
    send(ActionType::ManageSecrets, listener,
         {.password = password, .name = name, .number = SecretOperation::Open});
}

void Corvane::getSecret(Handle space, ActionListener* listener) {
    send(ActionType::ManageSecrets, listener, {.node = space, .number = SecretOperation::Get});
}

void Corvane::updateSecret(Handle space, const std::string& name, const std::string& password,
                           ActionListener* listener) {
    send(ActionType::ManageSecrets, listener,
         {.node = space, .password = password, .name = name, .number = SecretOperation::Update});
}

void Corvane::closeSecret(Handle space, ActionListener* listener) {
    send(ActionType::ManageSecrets, listener, {.node = space, .number = SecretOperation::Close});
}

void Corvane::deleteSecret(Handle space, ActionListener* listener) {
    send(ActionType::ManageSecrets, listener, {.node = space, .number = SecretOperation::Delete});
}

void Corvane::getSharedDrives(ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {});
}

void Corvane::createSharedDrive(const std::string& name, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.name = name});
}

void Corvane::createSharedDriveWithParent(Handle parentDrive, const std::string& name,
                                          ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.parent = parentDrive, .name = name});
}

void Corvane::deleteSharedDrive(Handle drive, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.node = drive});
}

void Corvane::getSharedDrivePermissions(Handle drive, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener,
         {.node = drive, .number = SharedDriveOperation::Permissions});
}

void Corvane::shareDrive(Handle drive, Handle account, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.account = account, .node = drive});
}

void Corvane::shareDriveByHandle(Handle drive, Handle account, AccessLevel level, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.account = account, .node = drive, .number3 = level});
}

void Corvane::shareDriveByEmail(Handle drive, const std::string& contactLink, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.node = drive, .link = contactLink});
}

void Corvane::shareDriveByLink(Handle drive, const std::string& contactLink, AccessLevel level,
                               ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.node = drive, .link = contactLink, .number3 = level});
}

void Corvane::unshareDrive(Handle drive, Handle account, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener,
         {.account = account, .node = drive, .number = SharedDriveOperation::Permissions});
}

void Corvane::createSharedDriveLink(Handle drive, AccessLevel level, ActionListener* listener) {
    send(ActionType::CreateLink, listener, {.node = drive, .number3 = level, .value = LinkKind::SharedDrive});
}

void Corvane::unarchiveSharedDrive(Handle drive, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener,
         {.node = drive, .number = SharedDriveOperation::Unarchive});
}

void Corvane::nestSharedDrive(Handle drive, Handle parentDrive, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener,
         {.node = drive, .parent = parentDrive, .number = SharedDriveOperation::Nest});
}

void Corvane::unnestSharedDrive(Handle drive, ActionListener* listener) {
    send(ActionType::ManageSharedDrives, listener, {.node = drive, .number = SharedDriveOperation::Nest});
}

void Corvane::recoverSecret(const std::string& recoveryText, const std::string& name,
                            const std::string& password, ActionListener* listener) {
    const auto update = create(ActionType::ManageSecrets, listener,
                               {.password = password, .name = name, .number = SecretOperation::Update});
    const auto recovered = [this, update](const std::shared_ptr<ActionData>& recovery) {
        if (recovery->getError().isFailure())
            return dispatcher->finishUnsent(*update, recovery);
        update->setNodeHandle(recovery->getNodeHandle());
        client->sendAction(update);
    };
    send(ActionType::ManageSecrets, whenFinished(recovered),
         {.text = recoveryText, .number = SecretOperation::Recover});
}

void Corvane::archiveSharedDrive(Handle drive, ActionListener* listener) {
    // This action is never sent. It holds the caller's listener, which can so be removed between the steps.
    const auto whole = dispatcher->createAction(ActionType::ManageSharedDrives, listener);
    const auto archived = [this, drive, whole](const std::shared_ptr<ActionData>& archive) {
        withdrawShares(drive, *archive, [this, whole, archive](Error error) {
            static_cast<MutableActionData&>(*archive).setError(error);
            dispatcher->finishUnsent(*whole, archive);
        });
    };
    send(ActionType::ManageSharedDrives, whenFinished(archived),
         {.node = drive, .number = SharedDriveOperation::Archive});
}

void Corvane::withdrawShares(Handle drive, const ActionData& archive, std::function<void(Error)> done) {
    const auto shares = archive.getPermissions();
    if (archive.getError().isFailure() || shares->empty())
        return done(archive.getError());

    struct Tally {
        size_t pending;
        Error firstError;
    };
    const auto withdrawn = [tally = std::make_shared<Tally>(Tally{shares->size()}),
                            done](const std::shared_ptr<ActionData>& step) {
        if (tally->firstError.isSuccess())
            tally->firstError = step->getError();
        if (--tally->pending == 0)
            done(tally->firstError);
    };
    for (const auto& share : *shares) {
        if (share->getHandle())
            unshareDrive(drive, share->getHandle(), whenFinished(withdrawn));
        else
            deleteLink(share->getName(), whenFinished(withdrawn));
    }
}

} // namespace corvane
