#pragma once

#include "cloud/cloud_rows.h"
#include "shell/manager.h"

class CloudManager;

/// Who may use a shared drive: accounts, and links, whose rows have the handle "0" and the link as their
/// name. Every change loads the rows again. Of overlapping loads the last one wins.
class DrivePermissions {
public:
    explicit DrivePermissions(CloudManager& manager) : manager(manager) {}

    void load(const QString& driveHandle);
    const QList<PermissionType>& getRows() const { return rows; }
    void clear();

    /// Takes an account link or the bare code at its end, and makes the account a contact.
    void shareByLink(const QString& driveHandle, const QString& accountLink, int accessLevel);
    void shareByHandle(const QString& driveHandle, const QString& accountHandle, int accessLevel);
    void unshare(const QString& driveHandle, const QString& accountHandle);

    void createLink(const QString& driveHandle, int accessLevel);
    void deleteLink(const QString& link, const QString& driveHandle);

private:
    struct Load;

    void checkAccounts(const std::shared_ptr<Load>& load, const Action& listed);
    void onAccountChecked(const std::shared_ptr<Load>& load, const PermissionType& row,
                          const Action& account);
    void countAnswer(Load& load);

    void addContact(const Action& account);
    Completion reloading(const QString& driveHandle, const QString& message = {});

    CloudManager& manager;
    QList<PermissionType> rows;
    int latestLoad = 0;
};
