#include "login/user_manager.h"

#include "corvane/corvane.h"
#include "login/client_sign_up.h"
#include "platform/private_folders.h"
#include "shell/application.h"
#include "shell/qr_code.h"

#include <QFile>

UserType UserManager::getUser() {
    return user;
}

void UserManager::clear() {
    user = {};
    endEnrolment();
}

void UserManager::getUserInfo() {
    if (user.handle.isEmpty())
        sdk->getUserInfo(onSuccess(std::bind_front(&UserManager::storeUser, this)));
    else
        emit userInfoLoaded();
}

void UserManager::storeUser(const Action& action) {
    const auto info = action->getUserInfo();
    user = {.handle = toDecimal(info->getId()),
            .email = toQString(info->getEmail()),
            .firstName = toQString(info->getFirstName()),
            .lastName = toQString(info->getLastName()),
            .mfauth = info->getMultiFactorAuth()};
    setSetting(setting::userId, qulonglong{info->getId()});
    setSetting(setting::defaultAccountId, qulonglong{action->getAccountHandle()});
    setSetting(setting::userEmail, user.email);
    setSetting(setting::userName, user.firstName + ' ' + user.lastName);
    if (getSetting(setting::emailNotify).toString().isEmpty())
        setSetting(setting::emailNotify, user.email);
    emit userInfoLoaded();
}

void UserManager::getPublicUserInfo(QString handle) {
    const auto id = parseHandle(handle);
    if (!id)
        return emit sendError(tr("Error in action GET_PUBLIC_USER_INFO: Invalid id"));
    sdk->getPublicUserInfo(*id, onFinish([this](const Action& action) {
        if (failed(action))
            showActionError(action);
        emit publicUserInfoLoaded(failed(action) ? tr("NOT FOUND") : toQString(action->getEmail()));
    }));
}

void UserManager::getAccountPermissions() {
    accountPermissions.clear();
    sdk->getUserInfo(onSuccess(std::bind_front(&UserManager::listPermissions, this)));
}

void UserManager::listPermissions(const Action& action) {
    accountPermissions.clear();
    const auto activeAccount = parseHandle(getSetting(setting::accountId).toString());
    const auto permissions = action->getPermissions();
    for (const auto& permission : *permissions) {
        accountPermissions.append({.handle = toDecimal(permission->getHandle()),
                                   .name = toQString(permission->getName()),
                                   .date = formatEpochSeconds(permission->getCreationTime()),
                                   .accessLevel = corvane::toNumber(permission->getAccessLevel()),
                                   .isDefault = permission->getHandle() == action->getAccountHandle(),
                                   .isActive = permission->getHandle() == activeAccount});
    }
    emit accountPermissionsLoaded();
}

AccountPermissionType UserManager::getAccountPermission(int idx) {
    return accountPermissions.value(idx);
}

int UserManager::getAccountPermissionsCount() {
    return static_cast<int>(accountPermissions.size());
}

void UserManager::setDefaultAccount(QString handle) {
    if (const auto account = parseHandle(handle))
        sdk->setDefaultAccount(*account, onSuccess([this](const Action&) { getAccountPermissions(); }));
}

void UserManager::changePassword(QString newPassword) {
    sdk->changePassword(newPassword.toStdString(), onSuccess([this](const Action&) {
                            emit sendMessage(tr("Password changed successfully"));
                        }));
}

void UserManager::generate2faUrl() {
    sdk->generate2faUrl(onSuccess(std::bind_front(&UserManager::showEnrolment, this)));
}

void UserManager::showEnrolment(const Action& action) {
    const std::string url = action->getTextString();
    platform::writePrivateFile(qrPath(), qrCodeAsSvg(url));
    emit mfaCreated(toQString(url), qrPath());
}

void UserManager::enable2fa(QString codeStr) {
    switch2fa(true, codeStr);
}

void UserManager::disable2fa(QString codeStr) {
    switch2fa(false, codeStr);
}

void UserManager::switch2fa(bool enabled, const QString& codeText) {
    const auto code = parseInt(codeText);
    if (!code)
        return emit sendError(tr("Invalid code"));
    auto* const listener = onFinish([this, enabled](const Action& action) {
        // A refused code ends the enrolment too: another starts with a new secret.
        endEnrolment();
        if (failed(action))
            return showActionError(action);
        user.mfauth = enabled;
        emit sendMessage(enabled ? tr("Two-factor authentication enabled")
                                 : tr("Two-factor authentication disabled"));
        emit toggleMfa(enabled);
    });
    if (enabled)
        sdk->enable2fa(*code, listener);
    else
        sdk->disable2fa(*code, listener);
}

void UserManager::endEnrolment() {
    QFile::remove(qrPath());
}

QString UserManager::qrPath() {
    return getDataFolder() + "/qr.svg";
}

void UserManager::getClientCode(QString firstName, QString lastName, QString email) {
    sdk->verifyEmail(email.toStdString(), firstName.toStdString(), lastName.toStdString(),
                     onFinish([this](const Action& action) {
                         if (failed(action)) {
                             showActionError(action);
                             return emit clientCodeFailed();
                         }
                         clientRegistrationId = action->getTextString();
                         emit sendMessage(tr("The verification code has been sent to your email address: ") +
                                          getSetting(setting::userEmail).toString());
                         emit clientCodeSent();
                     }));
}

void UserManager::createClient(QString firstName, QString lastName, QString email, QString password,
                               QString codeStr, int plan) {
    const auto pin = parseInt(codeStr);
    if (!pin)
        return emit sendError(tr("Error in action CREATE_CLIENT: Invalid id"));
    if (!signUpSdk)
        signUpSdk = Application::instance().createSdk();

    setLoading(true);
    const ClientSignUp::Client client{.registrationId = clientRegistrationId,
                                      .firstName = firstName.toStdString(),
                                      .lastName = lastName.toStdString(),
                                      .email = email.toStdString(),
                                      .password = password.toStdString(),
                                      .pin = *pin,
                                      .plan = plan};
    const auto done = [this](const Action&) {
        setLoading(false);
        getAccountPermissions();
    };
    std::make_shared<ClientSignUp>(*this, *signUpSdk, client, done)->start();
}
