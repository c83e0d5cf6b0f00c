#pragma once

#include "login/login_rows.h"
#include "shell/manager.h"

/// The signed-in user: their record, the accounts they may work in, their password and second factor, and the
/// clients that they sign up.
class UserManager : public Manager {
    Q_OBJECT

public:
    /// Asks the service once for each sign-in.
    Q_INVOKABLE void getUserInfo();
    Q_INVOKABLE void getAccountPermissions();
    Q_INVOKABLE void setDefaultAccount(QString handle);
    Q_INVOKABLE void changePassword(QString newPassword);
    Q_INVOKABLE void generate2faUrl();
    Q_INVOKABLE void enable2fa(QString codeStr);
    Q_INVOKABLE void disable2fa(QString codeStr);
    /// Removes the QR code once the page no longer shows it, whether or not a code was sent.
    Q_INVOKABLE void endEnrolment();
    Q_INVOKABLE void getClientCode(QString firstName, QString lastName, QString email);
    /// Creates the client's account and makes the user a member of it.
    Q_INVOKABLE void createClient(QString firstName, QString lastName, QString email, QString password,
                                  QString codeStr, int plan);
    Q_INVOKABLE void getPublicUserInfo(QString handle);

signals:
    void userInfoLoaded();
    /// `qrPath` is a local SVG file that holds the secret: it goes with `endEnrolment` or the answer to a
    /// code.
    void mfaCreated(QString url, QString qrPath);
    void toggleMfa(bool hasMfa);
    void accountPermissionsLoaded();
    void clientCodeSent();
    void clientCodeFailed();
    void publicUserInfoLoaded(QString email);

public slots:
    UserType getUser();
    AccountPermissionType getAccountPermission(int idx);
    int getAccountPermissionsCount();
    void clear();

private:
    void storeUser(const Action& action);
    void listPermissions(const Action& action);
    void showEnrolment(const Action& action);
    void switch2fa(bool enabled, const QString& codeText);
    QString qrPath();

    const SdkPtr sdk = getSdk();
    SdkPtr signUpSdk; ///< Made for the first client.
    UserType user;
    QList<AccountPermissionType> accountPermissions;
    std::string clientRegistrationId;
};
