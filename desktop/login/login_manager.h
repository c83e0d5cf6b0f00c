#pragma once

#include "login/login_rows.h"
#include "shell/manager.h"

#include <QTimer>

/// Leads from the login page into an account and out again: sign-up, sign-in, the choice of device, moves
/// between accounts, and the checks that run while a user is signed in.
///
/// A sign-in is complete, and `loggedIn` true, only once a device has been chosen.
class LoginManager : public Manager {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ getLoggedIn WRITE setLoggedIn NOTIFY loggedInChanged)
    /// While the service does not answer. What has been asked of it waits, and goes on when it is back.
    Q_PROPERTY(bool offline MEMBER offline NOTIFY offlineChanged)

public:
    LoginManager();
    ~LoginManager() override;

    bool getLoggedIn() const { return loggedIn; }

    /// Signals also when nothing changes: that is how the login page learns of a failed attempt.
    void setLoggedIn(bool value);

    Q_INVOKABLE QString getVersion();

    /// The stored session without the master key, fit for a web address.
    Q_INVOKABLE QString getWebSession();

signals:
    void loggedInChanged();
    void userEmailChanged();
    void reloadDevices();
    void showInvoicingAlert();
    void request2fa();
    void requestDevice();
    void requestDeviceConfirmation(QString deviceId);
    void logoutError();
    void logoutSuccess();
    void plansLoaded();
    void applyDiscount(int discount);
    void couponError(QString error = {});
    void specialPlan();
    void accountCreated(bool selfManaged = false);
    void createAccountError(int errorType, QString error);
    void emailVerified();
    void verifyEmailError(int errorType, QString error);
    void waitForCredit();
    void paymentSet();
    void paymentError(int errorType, QString error);
    void updateApp(QString newVersion, QString changeLog);
    void updateError(QString error);
    void updateInstalled();
    void showRecoveryKeyPopup();
    void sendPingStatus(QString timestamp);
    void offlineChanged();

    /// A full reload dropped the device, and it is selected again; its backups have yet to be authorised.
    void deviceRestored();

public slots:
    // Signing in and out.
    void resumeSession();
    void login(QString email, QString password);
    void login2fa(QString email, QString password, QString code);
    void verifyPassword(QString password);
    void logout();
    void logoutProcess();
    /// After the account has been deleted.
    void accountExit();
    /// Holds the master key.
    QString getSession();

    // Devices.
    void getDevices();
    int getDevicesCount();
    DeviceType getDevice(int idx);
    void selectDevice(QString deviceId);
    void registerDevice(QString deviceName);

    // Moving to another account. Of each pair, the first stops the synchronised folders and calls the second.
    void impersonate(QString accountHandle);
    void newSessionIntoAccount(QString accountHandle);
    void joinAccountByLink(QString link);
    void joinAccount(QString link);
    void createPersonalAccount(int planId);
    void createAccountForCurrentUser(int planId);
    void revokeOwnAccess();

    // Signing up. Each step reports its failure by a signal of its own.
    void verifyEmail(QString email, QString firstName, QString lastName);
    void getPlans();
    int getPlansCount();
    PlanType getPlan(int idx);
    PlanType getSpecialPlan();
    bool hasMonthlySubscription(QString planName);
    bool hasYearlySubscription(QString planName);
    void setPlanId(int planId);
    void setCoupon(QString coupon);
    void getDiscount(QString coupon);
    void createAccount(QString password, int pin);
    void setPaymentMethod(int paymentType, QString iban = {}, QString holder = {}, QString resellerCode = {});
    void onCheckCredit();
    void checkPaymentStatus();

    // Regular checks, updates and crash reports.
    void onRegularChecksTimer();
    void rescheduleUpdate();
    void installUpdate();
    void finishUpdate();
    void sendCrashReports();

    /// `lang` is one of Utils::LangTypes.
    void installTranslator(int lang, bool restart = false);
    int getLanguage();
    bool hasSsl();

private:
    using Step = std::function<void()>;

    /// What the steps of a sign-up have gathered.
    struct SignUp {
        std::string registrationId;
        std::string firstName;
        std::string lastName;
        std::string email;
        std::string coupon;
        int planId = 0;
    };

    void chooseLanguage();
    void onEvent(const corvane::EventData& event);
    void setOffline(bool value);

    /// A listener for a step on the way in, whose failure abandons the session and is shown.
    [[nodiscard]] corvane::ActionListener* orAbandon(Completion next);
    /// A listener for a step between two accounts, whose failure is shown and signs out.
    [[nodiscard]] corvane::ActionListener* orLogout(Completion next);
    /// A listener for a step of the account's creation, whose failure is `createAccountError`.
    [[nodiscard]] corvane::ActionListener* orCreationError(Completion next);

    /// While signed in.
    bool refusesSignIn() const;
    void sendLogin(const QString& email, const QString& password, bool mayRepeat);
    void signInAfresh(const QString& email, const QString& password);
    void answerLogin(const Action& action);
    void finishLogin(const Action& action);
    void resumeAccount(const Action& action);
    void resumeDevice();
    void stopEverySync(Step next);
    void finishLogout(const Action& action);
    /// Moves the copies of edited files out of the data folder. False if one could not be, so that the
    /// folder must stay.
    bool keepUnsavedEdits();
    void forgetSession();
    void abandonSession();

    void listDevices(const Action& action);
    void adoptDevice(const Action& action);
    void enterWithDevice(const Action& action);
    void restoreDevice();

    /// `forgetSession` on the way into another account of the same user.
    void leaveAccount();
    void replaceSession(const Action& newSession);
    void giveUpAccess(const Action& newSession);
    void joinCheckedAccount(const Action& check);
    void createAccountWithCoupon(int planId, const Action& coupon);
    void enterAccount(const Action& action);

    void listPlans(const Action& action);
    bool hasSubscription(const QString& planName, int period) const;
    void useCoupon(const QString& coupon, const Action& action);
    void startFirstSession(const Action& accountInfo);
    [[nodiscard]] corvane::ActionListener* onPaymentSet(const QString& method);
    void checkPayment(Step whenUnpaid);
    void failPaymentCheck(int code, const QString& text);

    void checkAccount(const Action& action);
    void offerUpdate(const Action& action);
    void reportPing(const Action& action);
    void finishInstallation(const Action& action);

    const SdkPtr sdk = getSdk();
    corvane::EventListener events;
    bool loggedIn = false;
    bool offline = false;
    QList<DeviceType> devices;
    QTimer regularChecksTimer;
    qint64 nextUpdateCheck = 0; ///< Seconds since the epoch.
    SignUp signUp;
    QList<PlanType> plans;
    int creditChecks = 0;
};
