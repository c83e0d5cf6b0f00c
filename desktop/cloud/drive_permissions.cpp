#include "cloud/drive_permissions.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "corvane/deployment.h"

using corvane::AccessLevel;
using corvane::Error;

struct DrivePermissions::Load {
    int number;
    corvane::Corvane* sdk;
    corvane::Handle drive;
    int awaited = 1; ///< The list itself, and then each account in it.
    QList<PermissionType> rows;
};

void DrivePermissions::load(const QString& driveHandle) {
    const auto drive = manager.checkHandle(driveHandle, "GET_SHARED_DRIVE_PERMISSIONS");
    if (!drive)
        return;
    const auto load =
        std::make_shared<Load>(Load{.number = ++latestLoad, .sdk = manager.activeSdk(), .drive = *drive});
    load->sdk->getSharedDrivePermissions(
        *drive, manager.underCover(std::bind_front(&DrivePermissions::checkAccounts, this, load)));
}

void DrivePermissions::checkAccounts(const std::shared_ptr<Load>& load, const Action& listed) {
    manager.beginWork();
    const auto entries = listed->getPermissions();
    for (int idx = 0; const auto& entry : *entries) {
        const PermissionType row{.idx = idx++,
                                 .accessLevel = corvane::toNumber(entry->getAccessLevel()),
                                 .handle = toDecimal(entry->getHandle()),
                                 .name = toQString(entry->getName())};
        if (!entry->getHandle()) {
            load->rows << row;
            continue;
        }
        ++load->awaited;
        const auto onChecked = std::bind_front(&DrivePermissions::onAccountChecked, this, load, row);
        load->sdk->getPublicAccountInfo(entry->getHandle(), manager.onFinish(onChecked));
    }
    countAnswer(*load);
}

// An account that could not be looked up still has its access, so only one that is gone is left out.
void DrivePermissions::onAccountChecked(const std::shared_ptr<Load>& load, const PermissionType& row,
                                        const Action& account) {
    if (account->getError().is(Error::NotFound))
        Manager::getSdk()->unshareDrive(load->drive, row.handle.toULongLong());
    else
        load->rows << row;
    countAnswer(*load);
}

void DrivePermissions::countAnswer(Load& load) {
    if (--load.awaited > 0)
        return;
    if (load.number == latestLoad) {
        rows = std::move(load.rows);
        std::ranges::sort(rows, {}, &PermissionType::idx);
        emit manager.permissionsChanged();
    }
    manager.endWork();
}

void DrivePermissions::clear() {
    ++latestLoad;
    rows.clear();
}

void DrivePermissions::shareByLink(const QString& driveHandle, const QString& accountLink, int accessLevel) {
    const auto drive = manager.checkHandle(driveHandle, "SHARE_DRIVE");
    if (!drive)
        return;
    const std::string prefix = Manager::getDeployment().webUrl + "/account/";
    std::string link = accountLink.trimmed().toStdString();
    if (!link.starts_with(prefix))
        link.insert(0, prefix);

    const auto onShared = [=, this](const Action& shared) {
        reloading(driveHandle, CloudManager::tr("Drive shared successfully"))(shared);
        Manager::getSdk()->getPublicAccountInfoByLink(
            link, manager.orShowError(std::bind_front(&DrivePermissions::addContact, this)));
    };
    Manager::getSdk()->shareDriveByLink(*drive, link, AccessLevel{accessLevel},
                                        manager.orShowError(onShared));
}

void DrivePermissions::addContact(const Action& account) {
    const auto onAdded = [this](const Action& added) {
        if (!failed(added))
            emit manager.contactsChanged();
        else if (!added->getError().is(Error::AlreadyExists))
            manager.showActionError(added);
    };
    Manager::getSdk()->addContact(account->getAccountHandle(), account->getNameString(),
                                  manager.onFinish(onAdded));
}

void DrivePermissions::shareByHandle(const QString& driveHandle, const QString& accountHandle,
                                     int accessLevel) {
    const auto drive = manager.checkHandle(driveHandle, "SHARE_DRIVE");
    const auto account = drive ? manager.checkHandle(accountHandle, "SHARE_DRIVE") : std::nullopt;
    if (!account)
        return;
    const Completion onShared = reloading(driveHandle, CloudManager::tr("Drive shared successfully"));
    Manager::getSdk()->shareDriveByHandle(*drive, *account, AccessLevel{accessLevel},
                                          manager.orShowError(onShared));
}

void DrivePermissions::unshare(const QString& driveHandle, const QString& accountHandle) {
    const auto drive = manager.checkHandle(driveHandle, "UNSHARE_DRIVE");
    const auto account = drive ? manager.checkHandle(accountHandle, "UNSHARE_DRIVE") : std::nullopt;
    if (!account)
        return;
    const Completion onUnshared = reloading(driveHandle, CloudManager::tr("Drive unshared successfully"));
    Manager::getSdk()->unshareDrive(*drive, *account, manager.orShowError(onUnshared));
}

void DrivePermissions::createLink(const QString& driveHandle, int accessLevel) {
    if (const auto drive = manager.checkHandle(driveHandle, "CREATE_SHARED_DRIVE_LINK"))
        Manager::getSdk()->createSharedDriveLink(*drive, AccessLevel{accessLevel},
                                                 manager.underCover(reloading(driveHandle)));
}

void DrivePermissions::deleteLink(const QString& link, const QString& driveHandle) {
    const Completion onDeleted = reloading(driveHandle, CloudManager::tr("Link deleted successfully"));
    Manager::getSdk()->deleteLink(link.toStdString(), manager.underCover(onDeleted));
}

Completion DrivePermissions::reloading(const QString& driveHandle, const QString& message) {
    return [=, this](const Action&) {
        load(driveHandle);
        if (!message.isEmpty())
            emit manager.sendMessage(message);
    };
}
