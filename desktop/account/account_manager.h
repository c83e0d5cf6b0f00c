#pragma once

#include "account/account_log.h"
#include "account/account_rows.h"
#include "shell/manager.h"

#include <QTimer>

/// Shows and administers the account that the user works in. None of its operations covers the window.
///
/// A list is read in three steps: ask for it, wait for its signal, then take the count and the rows. An index
/// outside a list gives an empty row.
class AccountManager : public Manager, public corvane::EventListener {
    Q_OBJECT

public:
    AccountManager();
    ~AccountManager() override;

    void onEvent(std::shared_ptr<corvane::EventData> event) override;

    /// Answers from memory unless forced. `isStartup` also applies the autostart setting again.
    Q_INVOKABLE void getAccountInfo(bool force = false, bool isStartup = false);
    /// `crypto` is one of Utils::EncryptionType.
    Q_INVOKABLE void setCryptoScheme(int crypto);
    Q_INVOKABLE void deleteAccount(QString reason);
    Q_INVOKABLE void checkRecoveryKey(QString key);

    // The account's users. An access level is one of Utils::AccessTypes.
    Q_INVOKABLE void getUserPermissions();
    Q_INVOKABLE void revokeAccess(QString handle);
    Q_INVOKABLE void setAccessLevel(QString userHandle, int accessLevel);
    Q_INVOKABLE void createJoinLinkByEmail(QString email, int accessLevel);
    /// `handle` is that of the contact's account.
    Q_INVOKABLE void createJoinLinkByContact(QString handle, int accessLevel);

    Q_INVOKABLE void addContact(QString link, QString name);
    Q_INVOKABLE void removeContact(QString contactHandle);

    // These last until the program ends. Limits are in KB/s, and an empty one is none.
    Q_INVOKABLE void setBandWidth(QString uploadLimit, QString downloadLimit);
    /// A proxy that fails its test is not used.
    Q_INVOKABLE void setupProxy(QString protocol, QString ip, QString port, QString user = {},
                                QString password = {});
    Q_INVOKABLE void removeProxy();

    Q_INVOKABLE void getInvoicingInfo(bool getInvoices = false);
    /// Saves the invoice as `name` in the folder `path`.
    Q_INVOKABLE void downloadInvoice(QString handle, QString path, QString name);
    Q_INVOKABLE void setInvoicing(QString name, QString address, QString address2, QString nif);
    /// `paymentType` is one of Utils::PaymentType. Cards are set up on the web site.
    Q_INVOKABLE void setPaymentMethod(int paymentType, QString iban = {}, QString holder = {},
                                      QString resellerCode = {});
    Q_INVOKABLE void removePaymentMethod();

    /// Page 1 starts a new list, and any other adds to it.
    Q_INVOKABLE void getAccountLog(int page);
    /// The last page that had entries.
    Q_INVOKABLE int getLogPage();
    Q_INVOKABLE void setLogPage(int page);

    Q_INVOKABLE void getLoginSessions();
    Q_INVOKABLE void getLogoutSessions();

signals:
    void accountInfoLoaded();
    void invoicesLoaded();
    void invoicingLoaded();
    void accountDeleted();
    void userPermissionsLoaded();
    void joinLinkCreated(QString link, QString email);
    void paymentSet();
    void contactsChanged();
    /// `pendingItems` rows still wait for their node. One of these two always ends with 0.
    void logLoaded(int pendingItems);
    void logPageChanged();
    void replaceLog(int idx, LogType logItem, int pendingItems);
    void loginSessionsLoaded();
    void logoutSessionsLoaded();
    void recoveryKeyError();

public slots:
    /// Its handle is empty until the information has been loaded.
    AccountType getAccount() { return account; }
    InvoicingType getInvoicing() { return invoicing; }
    UserPermissionType getUserPermission(int idx) { return userPermissions.value(idx); }
    int getUserPermissionsCount() { return static_cast<int>(userPermissions.size()); }
    InvoiceType getInvoice(int idx) { return invoices.value(idx); }
    int getInvoicesSize() { return static_cast<int>(invoices.size()); }
    LogType getLogItem(int idx) { return log.getRows().value(idx); }
    int getLogSize() { return static_cast<int>(log.getRows().size()); }
    int getLoginSessionsCount() { return static_cast<int>(loginSessions.size()); }
    SessionType getLoginSession(int idx) { return loginSessions.value(idx); }
    int getLogoutSessionsCount() { return static_cast<int>(logoutSessions.size()); }
    SessionType getLogoutSession(int idx) { return logoutSessions.value(idx); }

    /// Forgets the account that the user has left.
    void clear();
    void onRegularChecksTimer();

private:
    /// A listener for the last step of an operation, whose success is told with `message`.
    [[nodiscard]] corvane::ActionListener* announce(QString message, std::function<void()> before = {});
    [[nodiscard]] corvane::ActionListener* reloadAccountAndAnnounce(QString message);
    [[nodiscard]] corvane::ActionListener* announceAndReloadUsers(QString message);

    void storeAccount(const Action& action);
    void finishKeyCheck(const Action& action);
    void listUsers(const Action& action);
    void saveContact(const QString& name, const Action& publicInfo);
    void useProxy(const std::string& address, const std::string& user, const std::string& password);
    void storeInvoicing(bool withInvoices, const Action& action);

    const SdkPtr sdk = getSdk();
    AccountType account;
    QList<InvoiceType> invoices;
    InvoicingType invoicing;
    QTimer regularChecksTimer;
    QTimer storageTimer; ///< Gathers the changes of many files into one refresh.
    bool refreshing = false;
    QList<UserPermissionType> userPermissions;
    AccountLog log{*this};
    int logPage = 1;
    QList<SessionType> loginSessions;
    QList<SessionType> logoutSessions;
};
