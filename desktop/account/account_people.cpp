// The users who have access to the account, and its contacts.

#include "account/account_manager.h"
#include "corvane/corvane.h"
#include "shell/settings.h"

using corvane::AccessLevel;

void AccountManager::getUserPermissions() {
    userPermissions.clear();
    sdk->getAccountInfo(onSuccess(std::bind_front(&AccountManager::listUsers, this)));
}

void AccountManager::listUsers(const Action& action) {
    userPermissions.clear();
    const auto signedInUser = parseHandle(getSetting(setting::userId).toString());
    const auto users = action->getAccountUsers();
    for (const auto& user : *users) {
        userPermissions.append({.handle = toDecimal(user->getHandle()),
                                .name = toQString(user->getName()),
                                .date = formatEpochSeconds(user->getCreationTime()),
                                .accessLevel = corvane::toNumber(user->getAccessLevel()),
                                .isAdmin = user->getHandle() == signedInUser});
    }
    emit userPermissionsLoaded();
}

corvane::ActionListener* AccountManager::announceAndReloadUsers(QString message) {
    return onSuccess([this, message = std::move(message)](const Action&) {
        emit sendMessage(message);
        getUserPermissions();
    });
}

void AccountManager::revokeAccess(QString handle) {
    const auto user = parseHandle(handle);
    if (!user)
        return emit sendError(tr("Error in action REVOKE_ACCESS: Invalid id"));
    sdk->revokeAccess(*user, announceAndReloadUsers(tr("Access has been successfully revoked")));
}

void AccountManager::setAccessLevel(QString userHandle, int accessLevel) {
    const auto user = parseHandle(userHandle);
    if (!user)
        return emit sendError(tr("Error in action SET_ACCESS_LEVEL: Invalid id"));
    sdk->setAccessLevel(*user, AccessLevel{accessLevel},
                        announceAndReloadUsers(tr("Access level updated successfully")));
}

void AccountManager::createJoinLinkByEmail(QString email, int accessLevel) {
    auto* const listener = onSuccess(
        [this, email](const Action& action) { emit joinLinkCreated(toQString(action->getLink()), email); });
    sdk->createJoinLink(email.toStdString(), AccessLevel{accessLevel}, listener);
}

void AccountManager::createJoinLinkByContact(QString handle, int accessLevel) {
    const auto contactAccount = parseHandle(handle);
    if (!contactAccount)
        return emit sendError(tr("Error in action CREATE_JOIN_LINK_BY_CONTACT: Invalid id"));
    sdk->getPublicAccountInfo(*contactAccount, onSuccess([this, accessLevel](const Action& action) {
        createJoinLinkByEmail(toQString(action->getEmail()), accessLevel);
    }));
}

void AccountManager::addContact(QString link, QString name) {
    sdk->getPublicAccountInfoByLink(link.toStdString(),
                                    onSuccess(std::bind_front(&AccountManager::saveContact, this, name)));
}

void AccountManager::saveContact(const QString& name, const Action& publicInfo) {
    if (publicInfo->getAccountHandle() == 0)
        return emit sendError(tr("Error in action ADD_CONTACT: Invalid id"));
    sdk->addContact(
        publicInfo->getAccountHandle(), name.toStdString(),
        announce(tr("The contact has been added successfully"), [this] { emit contactsChanged(); }));
}

void AccountManager::removeContact(QString contactHandle) {
    const corvane::Handle contact = parseHandle(contactHandle).value_or(0);
    if (contact == 0)
        return emit sendError(tr("Error in action REMOVE_CONTACT: Invalid id"));
    sdk->removeContact(contact, announce(tr("The contact has been deleted successfully"),
                                         [this] { emit contactsChanged(); }));
}
