#pragma once

#include "corvane/account_data.h"
#include "corvane/action_data.h"
#include "corvane/event_data.h"
#include "corvane/listeners.h"
#include "corvane/log.h"
#include "corvane/node_data.h"
#include "corvane/settings.h"
#include "corvane/sort_order.h"
#include "corvane/task_manager.h"
#include "corvane/transfer_data.h"

namespace corvane {

class ApiClient;
class CallbackDispatcher;
class LibuvLoop;
class MutableActionData;

/// One independent instance of the SDK, with its own threads, session and cache.
///
/// Every operation may be called on any thread, also from a listener. It starts one action and returns at
/// once. The outcome, a wrong parameter included, is the action's error when its listener hears of the
/// finish; the comments name the slots of `ActionData` that then hold results. The listener may be null. It
/// stays the caller's, and must live until the SDK releases it.
///
/// An operation that "loads the tree first" fetches all that is below its node. If that fails, its listener
/// hears only the finish, with that error.
class Corvane {
public:
    /// Listeners are called on `taskManager`, which must outlive this object; without one, on the SDK's own
    /// thread.
    explicit Corvane(TaskManager* taskManager, CorvaneSettings settings = {});

    /// Releases every listener, so that none is called any more, and waits for the SDK's threads. Must not
    /// run inside one of this object's callbacks.
    ~Corvane();

    Corvane(const Corvane&) = delete;
    Corvane& operator=(const Corvane&) = delete;

    /// Sets up what all SDK objects of the process share. Until `globalCleanup`, further calls do nothing.
    static void globalInit(const std::string& applicationName, int32_t applicationVersion);

    /// Undoes `globalInit`. SDK objects that still exist keep what they need.
    static void globalCleanup();

    /// Gets the readable report, and the bytes to store for `sendCrashReports`. It runs in a signal handler
    /// on the thread that failed, so it cannot rely on the heap or on any lock. The process ends after it.
    using CrashCallback = std::function<void(std::string_view text, std::string_view message)>;

    /// Reports a fatal error anywhere in the process, under the name and version given to `globalInit`. Only
    /// the first call counts.
    static void enableCrashHandler(CrashCallback callback);

    /// These hold for every logger of the process. The pattern is spdlog's, with times in local time.
    static log::Level getLogLevel();
    static void setLogLevel(log::Level level);
    static void setLogPattern(const std::string& pattern);

    /// A listener for every action of this object, called after the action's own.
    void addActionListener(ActionListener* listener);

    /// Also takes it off every pending action. It is not called once this has returned.
    void removeActionListener(ActionListener* listener);

    void addEventListener(EventListener* listener);
    void removeEventListener(EventListener* listener);

    /// Posts a task that logs a line, to show that the client's task manager runs. Returns 888 at once.
    int test();

    // --- Signing in, sessions and credentials.

    /// Signs in. Result in `session`: the text for `resumeSession`, which holds the master key and must be
    /// kept secret. Also the account information and the user's permissions.
    void login(const std::string& email, const std::string& password, ActionListener* listener = nullptr);
    void login2fa(const std::string& email, const std::string& password, int32_t code,
                  ActionListener* listener = nullptr);
    void loginIntoAccount(const std::string& email, const std::string& password, Handle account,
                          ActionListener* listener = nullptr);
    void loginIntoAccount2fa(const std::string& email, const std::string& password, int32_t code,
                             Handle account, ActionListener* listener = nullptr);

    /// Confirms the password of the signed-in user.
    void checkPassword(const std::string& password, ActionListener* listener = nullptr);

    /// Takes up the session that a sign-in returned.
    void resumeSession(const std::string& session, ActionListener* listener = nullptr);

    /// Signs in with the id that `forgotPassword` gave, the PIN that it mailed, and the recovery key.
    void recoverAccount(const std::string& recoveryId, const std::string& email,
                        const std::string& recoveryKey, int32_t pin, ActionListener* listener = nullptr);
    void recoverAccount2fa(const std::string& recoveryId, const std::string& email,
                           const std::string& recoveryKey, int32_t pin, int32_t code,
                           ActionListener* listener = nullptr);

    /// Ends the session and deletes the local cache.
    void logout(ActionListener* listener = nullptr);

    /// Result in `session`: a further one, for another SDK object to resume.
    void newSession(ActionListener* listener = nullptr);
    void newSessionIntoAccount(Handle account, ActionListener* listener = nullptr);

    /// Results: login sessions, logout sessions.
    void getSessionInfo(ActionListener* listener = nullptr);

    /// Tells the service that this session is alive.
    void ping(ActionListener* listener = nullptr);

    /// Result in `email`.
    void currentEmail(ActionListener* listener = nullptr);

    /// Result in `password`: that of the mail account which sends notices.
    void getNoticeCredentials(ActionListener* listener = nullptr);

    /// Result in `text`: the link with which an authenticator enrols. A code from it then switches the second
    /// factor on or off.
    void generate2faUrl(ActionListener* listener = nullptr);
    void enable2fa(int32_t code, ActionListener* listener = nullptr);
    void disable2fa(int32_t code, ActionListener* listener = nullptr);

    /// Wraps the master key under a new password.
    void changePassword(const std::string& password, ActionListener* listener = nullptr);

    /// Has a PIN mailed. Result in `text`: the recovery id.
    void forgotPassword(const std::string& email, ActionListener* listener = nullptr);

    /// Result in `text`: the recovery key, with which a forgotten password can be replaced.
    void getRecoveryKey(ActionListener* listener = nullptr);

    /// Fails unless this is the signed-in user's recovery key.
    void checkRecoveryKey(const std::string& recoveryKey, ActionListener* listener = nullptr);

    // --- Accounts and their users.

    /// Has a PIN mailed. Result in `text`: the registration id to sign up with.
    void verifyEmail(const std::string& email, const std::string& firstName, const std::string& lastName,
                     ActionListener* listener = nullptr);

    /// Signs a new user up with new keys, and signs in.
    void createAccount(const std::string& registrationId, const std::string& firstName,
                       const std::string& lastName, const std::string& email, const std::string& password,
                       int32_t pin, const std::string& coupon, int32_t plan,
                       ActionListener* listener = nullptr);
    void createAccountBasic(const std::string& registrationId, const std::string& firstName,
                            const std::string& lastName, const std::string& email,
                            const std::string& password, int32_t pin, ActionListener* listener = nullptr);
    void createAccountWithCode(const std::string& registrationId, const std::string& firstName,
                               const std::string& lastName, const std::string& email,
                               const std::string& password, int32_t pin, const std::string& coupon,
                               ActionListener* listener = nullptr);

    /// Gives the signed-in user an account of their own.
    void createAccountForCurrentUser(const std::string& coupon, int32_t plan,
                                     ActionListener* listener = nullptr);

    /// Result in `link`: lets the user with this address join the account; with write access unless a level
    /// is given.
    void createJoinLink(const std::string& email, AccessLevel level, ActionListener* listener = nullptr);
    void createJoinLinkForEmail(const std::string& email, ActionListener* listener = nullptr);

    /// Results: account handle; `session`, the account key to join with; `text`, the registration id of a new
    /// user.
    void checkJoinLink(const std::string& link, const std::string& email, ActionListener* listener = nullptr);

    /// Joins the account of a checked link, as the signed-in user or as a new one.
    void joinAccount(Handle account, const std::string& accountKey, ActionListener* listener = nullptr);
    void joinAccountAsNewUser(Handle account, const std::string& accountKey,
                              const std::string& registrationId, const std::string& firstName,
                              const std::string& lastName, const std::string& email,
                              const std::string& password, int32_t pin, ActionListener* listener = nullptr);

    /// Result in the account information: of the current account, with its users, or what anyone may know of
    /// another.
    void getAccountInfo(ActionListener* listener = nullptr);
    void getPublicAccountInfo(Handle account, ActionListener* listener = nullptr);
    void getPublicAccountInfoByLink(const std::string& contactLink, ActionListener* listener = nullptr);

    /// Result in the user information: of the signed-in user, with their permissions, or what anyone may know
    /// of another.
    void getUserInfo(ActionListener* listener = nullptr);
    void getPublicUserInfo(Handle user, ActionListener* listener = nullptr);

    /// Changes what a user may do in the account.
    void setAccessLevel(Handle user, AccessLevel level, ActionListener* listener = nullptr);

    /// Removes a user from the account.
    void revokeAccess(Handle user, ActionListener* listener = nullptr);
    void revokeOwnAccess(ActionListener* listener = nullptr);

    /// Chooses the account's crypto scheme.
    void setAccountValue(int32_t cryptoScheme, ActionListener* listener = nullptr);

    /// Chooses the account that a plain sign-in leads to.
    void setDefaultAccount(Handle account, ActionListener* listener = nullptr);

    /// Closes the account.
    void deleteAccount(const std::string& reason, ActionListener* listener = nullptr);

    /// Result in the commands log: one page of it.
    void getAccountLog(uint16_t page, ActionListener* listener = nullptr);

    // --- The drive.

    /// Loads the node tree, from the cache or the service. The other node operations need it.
    void getNodes(ActionListener* listener = nullptr);

    /// Result in `node`: the root of that type, or null if the account has none.
    void getRoot(NodeType type, ActionListener* listener = nullptr);

    /// Result in `nodes`: all the roots.
    void getRootOfType9(ActionListener* listener = nullptr);

    /// Results: `node`, the folder; `nodes`, its children. Mode 1 lists only files, mode 2 all but files.
    /// Without an order they are sorted by name.
    void getChildren(Handle folder, ActionListener* listener = nullptr);
    void getChildrenMode1(Handle folder, ActionListener* listener = nullptr);
    void getChildrenMode2(Handle folder, ActionListener* listener = nullptr);
    void getSortedChildren(Handle folder, SortOrder order, ActionListener* listener = nullptr);
    void getSortedChildrenMode1(Handle folder, SortOrder order, ActionListener* listener = nullptr);
    void getSortedChildrenMode2(Handle folder, SortOrder order, ActionListener* listener = nullptr);

    /// Result in `node`. A path starts with "/" for the cloud drive, or with a root's prefix such as
    /// "//bin/".
    void getNode(Handle node, ActionListener* listener = nullptr);
    void getNodeByPath(const std::string& path, ActionListener* listener = nullptr);

    /// Result in `text`: the node's path.
    void getNodePath(Handle node, ActionListener* listener = nullptr);

    /// Result in `node`: the new folder.
    void createFolder(Handle parent, const std::string& name, ActionListener* listener = nullptr);

    /// Result in `node`: the node as it is afterwards.
    void renameNode(Handle node, const std::string& name, ActionListener* listener = nullptr);
    void moveNode(Handle node, Handle newParent, ActionListener* listener = nullptr);
    void setNodeTag(Handle node, NodeTag tag, ActionListener* listener = nullptr);

    /// Copies a node with all that is below it. Loads the tree first.
    void copyNode(Handle node, Handle newParent, ActionListener* listener = nullptr);

    /// Moves a node to the recycle bin. From the bin, a shared drive or a secret space it is deleted for
    /// good.
    void deleteNode(Handle node, ActionListener* listener = nullptr);

    /// Deletes a node for good.
    void deleteNodeByHandle(Handle node, ActionListener* listener = nullptr);

    /// Result in `number`: 0 if the local file has this fingerprint.
    void verifyHash(const std::string& hash, const std::string& localPath,
                    ActionListener* listener = nullptr);

    /// Inverts the synced flag of a folder. Result in `node`: the folder.
    void manageFolderSync(Handle folder, ActionListener* listener = nullptr);

    /// Result in `link`: gives whoever has it the node. Loads the tree first.
    void createLink(Handle node, ActionListener* listener = nullptr);

    /// Result in `link`: the inbox link of the account's register.
    void getDriveLink(ActionListener* listener = nullptr);

    /// Result in `node`: what a link leads to.
    void getLinkInfo(const std::string& link, ActionListener* listener = nullptr);

    /// Withdraws a link, given as its whole text.
    void deleteLink(const std::string& link, ActionListener* listener = nullptr);

    /// Results: `text`, the meeting room of a shared drive; `session`, the token that admits to it.
    void getMeetingLink(Handle node, ActionListener* listener = nullptr);

    // --- Secret spaces and shared drives.

    /// Result in `nodes`: the secret spaces that are open.
    void getOpenSecrets(ActionListener* listener = nullptr);

    /// A secret space is found by its name and password together. Result in `node`: its root.
    void createSecret(const std::string& name, const std::string& password,
                      ActionListener* listener = nullptr);
    void openSecret(const std::string& name, const std::string& password, ActionListener* listener = nullptr);

    /// These act on an open secret space.
    void getSecret(Handle space, ActionListener* listener = nullptr);
    void updateSecret(Handle space, const std::string& name, const std::string& password,
                      ActionListener* listener = nullptr);
    void closeSecret(Handle space, ActionListener* listener = nullptr);
    void deleteSecret(Handle space, ActionListener* listener = nullptr);

    /// Opens a secret space by its recovery text and gives it a new name and password. If the first step
    /// fails, the listener hears only of that finish.
    void recoverSecret(const std::string& recoveryText, const std::string& name, const std::string& password,
                       ActionListener* listener = nullptr);

    /// Result in `nodes`: the shared drives of the account.
    void getSharedDrives(ActionListener* listener = nullptr);

    /// Result in `node`: the new shared drive.
    void createSharedDrive(const std::string& name, ActionListener* listener = nullptr);
    void createSharedDriveWithParent(Handle parentDrive, const std::string& name,
                                     ActionListener* listener = nullptr);

    /// Deletes a shared drive with its content.
    void deleteSharedDrive(Handle drive, ActionListener* listener = nullptr);

    /// Result in `permissions`: one for each account, and one with handle 0 for each link, which is its name.
    void getSharedDrivePermissions(Handle drive, ActionListener* listener = nullptr);

    /// Shares a drive with an account, named by handle or contact link; with write access unless a level is
    /// given.
    void shareDrive(Handle drive, Handle account, ActionListener* listener = nullptr);
    void shareDriveByHandle(Handle drive, Handle account, AccessLevel level,
                            ActionListener* listener = nullptr);
    void shareDriveByEmail(Handle drive, const std::string& contactLink, ActionListener* listener = nullptr);
    void shareDriveByLink(Handle drive, const std::string& contactLink, AccessLevel level,
                          ActionListener* listener = nullptr);
    void unshareDrive(Handle drive, Handle account, ActionListener* listener = nullptr);

    /// Result in `link`: gives whoever has it access to the drive.
    void createSharedDriveLink(Handle drive, AccessLevel level, ActionListener* listener = nullptr);

    /// Archives a drive, then withdraws each of its shares and links. The listener hears one finish, at the
    /// end, with the first error of any step.
    void archiveSharedDrive(Handle drive, ActionListener* listener = nullptr);
    void unarchiveSharedDrive(Handle drive, ActionListener* listener = nullptr);

    /// Shows a shared drive inside another, or on its own again.
    void nestSharedDrive(Handle drive, Handle parentDrive, ActionListener* listener = nullptr);
    void unnestSharedDrive(Handle drive, ActionListener* listener = nullptr);

    // --- Transfers. Progress reports carry the byte counts and the transfer they are about.

    /// Uploads a local file or folder.
    void upload(const std::string& localPath, Handle parent, ActionListener* listener = nullptr);
    void uploadWithName(const std::string& localPath, Handle parent, const std::string& fileName,
                        ActionListener* listener = nullptr);

    /// Downloads a file or folder. Loads the tree first.
    void download(Handle node, const std::string& localPath, ActionListener* listener = nullptr);

    /// Downloads a node under another name, without loading its tree.
    void downloadWithName(Handle node, const std::string& localPath, const std::string& fileName,
                          ActionListener* listener = nullptr);

    /// Downloads what a public link leads to.
    void downloadLink(const std::string& link, const std::string& localPath,
                      ActionListener* listener = nullptr);
    void downloadLinkAs(const std::string& link, const std::string& localPath, const std::string& fileName,
                        ActionListener* listener = nullptr);

    /// Downloads a folder as one ZIP archive. Loads the tree first.
    void downloadZip(Handle node, const std::string& localPath, ActionListener* listener = nullptr);
    void downloadZipWithName(Handle node, const std::string& localPath, const std::string& fileName,
                             ActionListener* listener = nullptr);

    /// Result in the stream data: that range of a file.
    void readStream(Handle node, uint64_t offset, uint64_t length, ActionListener* listener = nullptr);
    void readLinkStream(const std::string& link, uint64_t offset, uint64_t length,
                        ActionListener* listener = nullptr);

    /// Stores a local file as a metadata item of a node, such as its thumbnail, or fetches one. `access` is
    /// the node's `getMetadataAccessBase64`.
    void uploadMetadata(const std::string& localPath, Handle node, int32_t kind,
                        ActionListener* listener = nullptr);
    void downloadMetadata(Handle node, int32_t kind, const std::string& localPath,
                          ActionListener* listener = nullptr);
    void downloadMetadataByText(const std::string& access, int32_t kind, const std::string& localPath,
                                ActionListener* listener = nullptr);

    /// Result in `actions`: the transfer actions, which go on changing while they run.
    void getTransfers(ActionListener* listener = nullptr);
    void getTransfersWithFilter(TransferDirection direction, TransferSelection selection,
                                ActionListener* listener = nullptr);
    void getTransfersOfDirection(TransferDirection direction, ActionListener* listener = nullptr);
    void getUnfinishedTransfersOfDirection(TransferDirection direction, ActionListener* listener = nullptr);

    /// Cancels unfinished transfers. A tag is the id of a transfer action; 0 stands for all.
    void cancelTransfer(int32_t tag, ActionListener* listener = nullptr);
    void cancelTransfers(ActionListener* listener = nullptr);
    void cancelTransfersOfType(TransferDirection direction, ActionListener* listener = nullptr);

    /// Takes finished transfers off the list.
    void clearFinishedTransfer(int32_t tag, ActionListener* listener = nullptr);
    void clearFinishedTransfers(ActionListener* listener = nullptr);
    void clearFinishedTransfersOfType(TransferDirection direction, ActionListener* listener = nullptr);

    /// Limits are in units of 1000 bytes a second, and 0 is none. The getters answer in number.
    void setUploadSpeedLimit(int32_t limit, ActionListener* listener = nullptr);
    void setDownloadSpeedLimit(int32_t limit, ActionListener* listener = nullptr);
    void getUploadSpeedLimit(ActionListener* listener = nullptr);
    void getDownloadSpeedLimit(ActionListener* listener = nullptr);

    // --- Devices, backups and snapshots. A schedule is a start time and a six-field cron expression.

    /// Result in `node`: a new device, for this computer.
    void registerDevice(const std::string& name, ActionListener* listener = nullptr);

    /// Chooses the device whose backups this SDK object runs.
    void selectDevice(Handle device, ActionListener* listener = nullptr);

    /// Result in `node`: the device.
    void getCurrentDevice(ActionListener* listener = nullptr);
    void getDevice(Handle device, ActionListener* listener = nullptr);
    void getDeviceByName(const std::string& name, ActionListener* listener = nullptr);
    void renameDevice(Handle device, const std::string& name, ActionListener* listener = nullptr);

    /// Result in `nodes`: the devices of the account.
    void getDevices(ActionListener* listener = nullptr);

    /// Deletes a device with its backups.
    void deleteDevice(Handle device, ActionListener* listener = nullptr);

    /// Result in `node`: a new backup of the selected device. A snapshot limit of 0 keeps them all.
    void createBackup(const std::string& name, int64_t startTime, const std::string& cron,
                      const std::string& localPath, int32_t maxSnapshots, BackupStatus status,
                      ActionListener* listener = nullptr);

    /// Result in `node`: the backup as it is afterwards. `changeBackupSchedule` keeps the start time if it is
    /// given 0, and the status `Pending` makes a backup run now.
    void modifyBackup(Handle backup, const std::string& name, int64_t startTime, const std::string& cron,
                      const std::string& localPath, int32_t maxSnapshots, BackupStatus status,
                      ActionListener* listener = nullptr);
    void renameBackup(Handle backup, const std::string& name, ActionListener* listener = nullptr);
    void changeBackupSchedule(Handle backup, int64_t startTime, const std::string& cron,
                              ActionListener* listener = nullptr);
    void changeBackupPath(Handle backup, const std::string& localPath, ActionListener* listener = nullptr);
    void changeBackupStatus(Handle backup, BackupStatus status, ActionListener* listener = nullptr);

    /// Lets a backup of the selected device run on this computer, or stops that. The service is not told.
    void authorizeBackup(Handle backup, ActionListener* listener = nullptr);
    void deauthorizeBackup(Handle backup, ActionListener* listener = nullptr);

    /// Deletes a backup with its snapshots.
    void deleteBackup(Handle backup, ActionListener* listener = nullptr);

    /// Result in `node`: the backup.
    void getBackup(Handle backup, ActionListener* listener = nullptr);
    void getBackupByName(Handle device, const std::string& name, ActionListener* listener = nullptr);

    /// Result in `nodes`: the backups of a device, or those that are active on this computer.
    void getBackups(Handle device, ActionListener* listener = nullptr);
    void getAllBackups(ActionListener* listener = nullptr);

    /// Result in `nodes`: the snapshots of a backup.
    void getSnapshots(Handle backup, ActionListener* listener = nullptr);

    /// The coming runs. `getNextSnapshots` covers the backups that are active on this computer.
    void getNextSnapshots(ActionListener* listener = nullptr);
    void getNextSnapshotsByDevice(Handle device, ActionListener* listener = nullptr);
    void getNextSnapshotsByBackup(Handle backup, int32_t count, ActionListener* listener = nullptr);
    void getNextSnapshotsByAccount(ActionListener* listener = nullptr);

    /// Result in `list`: the times at which a schedule would run. It needs no backup.
    void getNextSnapshotsBySchedule(int64_t startTime, const std::string& cron, int32_t count,
                                    ActionListener* listener = nullptr);

    /// Result in `nodes`: the latest snapshots.
    void getLastSnapshots(ActionListener* listener = nullptr);
    void getLastSnapshotsByDevice(Handle device, ActionListener* listener = nullptr);
    void getLastSnapshotsByBackup(Handle backup, int32_t count, ActionListener* listener = nullptr);
    void getLastSnapshotsByAccount(ActionListener* listener = nullptr);

    // --- Link sessions, secure mail and contacts.

    /// Replaces this object's session by one on a link, so use an SDK object of its own. On an inbox link it
    /// starts a new record. The three are the same.
    void loginLink(const std::string& link, ActionListener* listener = nullptr);
    void resumeLinkSession(const std::string& link, ActionListener* listener = nullptr);
    void showLink(const std::string& link, ActionListener* listener = nullptr);

    /// Delivers the record being written and ends the session. Results: `link`, of the record; `nodes`, its
    /// files.
    void exitLink(ActionListener* listener = nullptr);

    /// Also has the service mail the link to an address, for which it is given the record's key.
    void exitLinkSession(const std::string& recipient, ActionListener* listener = nullptr);

    /// Discards the record being written and ends the session.
    void removeLinkSession(ActionListener* listener = nullptr);

    /// Ends a link session without telling the service.
    void logoutLink(ActionListener* listener = nullptr);

    /// Creates or changes an inbox, which others can send records to.
    void createInbox(const std::string& name, const std::string& description,
                     ActionListener* listener = nullptr);
    void setInboxInfo(Handle inbox, const std::string& name, const std::string& description,
                      ActionListener* listener = nullptr);

    /// Reads the inbox or the record that a link leads to; neither needs a session.
    void getInboxInfo(const std::string& link, ActionListener* listener = nullptr);
    void getRecordInfo(const std::string& link, ActionListener* listener = nullptr);

    /// These fill the record being written. Each changes only what it is given.
    void setRecordInfo(const std::string& sender, const std::string& target, const std::string& subject,
                       const std::string& message, ActionListener* listener = nullptr);
    void setRecordInfoFields(const std::string& sender, const std::string& subject,
                             const std::string& message, ActionListener* listener = nullptr);
    void setRecordInfoLink(const std::string& replyInboxLink, ActionListener* listener = nullptr);
    void uploadToRecord(const std::string& localPath, ActionListener* listener = nullptr);
    void removeFromRecord(Handle node, ActionListener* listener = nullptr);

    /// Marks a record as read or unread.
    void setRecordStatus(Handle record, RecordStatus status, ActionListener* listener = nullptr);

    /// Result in `nodes`: the records.
    void getReceivedRecords(SortOrder order, ActionListener* listener = nullptr);
    void getSentRecords(SortOrder order, ActionListener* listener = nullptr);

    /// Files a copy of a delivered record and its files under the outbox that it went through.
    void saveSentRecord(Handle outbox, const std::string& recordLink, ActionListener* listener = nullptr);

    /// An outbox keeps the link of someone else's inbox under a contact. The same link and name again give
    /// `Error::AlreadyExists`, with that outbox in `node`.
    void saveOutbox(Handle contact, const std::string& inboxLink, const std::string& name,
                    ActionListener* listener = nullptr);
    void modifyOutbox(Handle outbox, const std::string& name, ActionListener* listener = nullptr);
    void removeOutbox(Handle outbox, ActionListener* listener = nullptr);

    /// Has the service mail an invitation.
    void inviteContact(const std::string& email, ActionListener* listener = nullptr);

    /// A contact gives another account a name.
    void addContact(Handle account, const std::string& name, ActionListener* listener = nullptr);
    void modifyContact(Handle contact, const std::string& name, ActionListener* listener = nullptr);
    void removeContact(Handle contact, ActionListener* listener = nullptr);

    // --- Billing.

    /// Sets up or removes the way the account pays.
    void addBankTransferPaymentMethod(ActionListener* listener = nullptr);
    void addDirectDebitPaymentMethod(const std::string& iban, const std::string& holder,
                                     ActionListener* listener = nullptr);
    void addResellerCodePaymentMethod(const std::string& code, ActionListener* listener = nullptr);
    void removePaymentMethod(ActionListener* listener = nullptr);

    /// Result in the payment information: what opens the card payment page for a subscription.
    void getPaymentInfo(int32_t subscriptionId, ActionListener* listener = nullptr);

    /// Result in `subscriptions`: those on offer with the given feature bits, or all.
    void getSubscriptionOptions(int32_t features, ActionListener* listener = nullptr);
    void getSubscriptionOptionsAll(ActionListener* listener = nullptr);

    /// Chooses one of them.
    void setSubscription(int32_t subscriptionId, ActionListener* listener = nullptr);

    /// Results: invoicing information.
    void getInvoicingInfo(ActionListener* listener = nullptr);

    /// Sets who is invoiced.
    void setInvoicingAddress(const std::string& company, const std::string& address,
                             const std::string& address2, const std::string& taxNumber,
                             ActionListener* listener = nullptr);

    /// Saves an invoice as a local file.
    void downloadInvoice(int32_t invoiceId, const std::string& localPath, ActionListener* listener = nullptr);

    /// Results: balances information.
    void getBalances(ActionListener* listener = nullptr);

    /// Results: list and list 2, on the accounts that this one referred.
    void getReferralsInfo(ActionListener* listener = nullptr);

    /// Result in `coupons`: those that the account gave out.
    void getAccountCoupons(ActionListener* listener = nullptr);

    /// Result in `coupon`: a new one, for that address.
    void createCoupon(const std::string& email, ActionListener* listener = nullptr);
    void createCouponForPlan(int32_t plan, const std::string& email, ActionListener* listener = nullptr);

    /// Withdraws a coupon.
    void deleteCoupon(int32_t couponId, ActionListener* listener = nullptr);

    /// Looks up what a code gives; it needs no session.
    void getCouponInfo(const std::string& code, ActionListener* listener = nullptr);

    // --- Proxy, reports and updates. None of these needs a session.

    /// Checks that the service answers.
    void testRequest(ActionListener* listener = nullptr);

    /// Tries a proxy without setting it; an empty address tries the direct way. `NotFound` if it does not
    /// work.
    void testProxy(const std::string& address, const std::string& user, const std::string& password,
                   ActionListener* listener = nullptr);

    /// Sets the way that this SDK object's traffic takes.
    void setProxy(const std::string& address, const std::string& user, const std::string& password,
                  ActionListener* listener = nullptr);
    void setProxyWithoutAuth(const std::string& address, ActionListener* listener = nullptr);
    void removeProxy(ActionListener* listener = nullptr);

    /// Records an event on the service.
    void logEvent(int32_t event, ActionListener* listener = nullptr);
    void logEventWithMessage(int32_t event, const std::string& message, ActionListener* listener = nullptr);

    /// Sends one stored crash report.
    void sendCrashReports(const std::string& reportPath, ActionListener* listener = nullptr);

    /// Asks for a version newer than the given one, for the running operating system; then fetches it, or
    /// fetches and installs it. Only an update that the deployment's key has signed is accepted. Results:
    /// its version in `number`, its change log in `text`. Files that are installed already are not fetched,
    /// and an installation that fails changes no file.
    void checkUpdate(const std::string& application, int32_t version, ActionListener* listener = nullptr);
    void downloadUpdate(const std::string& application, int32_t version, const std::string& downloadFolder,
                        const std::string& installFolder, ActionListener* listener = nullptr);
    void installUpdate(const std::string& application, int32_t version, const std::string& downloadFolder,
                       const std::string& installFolder, ActionListener* listener = nullptr);

    /// For publishers: describes the files of a folder as an update, and signs that into the folder's
    /// "corvane.update". The key (PKCS #8) and the change log are URL-safe Base64.
    void generateUpdate(const std::string& signingKey, int32_t version, const std::string& platformVersion,
                        const std::string& folder, const std::string& application,
                        const std::string& downloadUrl, const std::string& platform,
                        const std::string& changeLog, ActionListener* listener = nullptr);

private:
    struct Slots;

    std::shared_ptr<MutableActionData> create(ActionType type, ActionListener* listener, Slots slots);
    void send(ActionType type, ActionListener* listener, Slots slots);
    void sendAfterTreeLoad(ActionType type, ActionListener* listener, Slots slots);
    void withdrawShares(Handle drive, const ActionData& archive, std::function<void(Error)> done);

    std::unique_ptr<LibuvLoop> loop;
    std::unique_ptr<CallbackDispatcher> dispatcher;
    std::unique_ptr<ApiClient> client;
};

} // namespace corvane
