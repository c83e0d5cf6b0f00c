#pragma once

#include "cloud/cloud_browser.h"
#include "cloud/drive_permissions.h"
#include "cloud/node_choices.h"
#include "cloud/node_operations.h"
#include "cloud/node_transfers.h"
#include "cloud/picture_cache.h"
#include "cloud/public_links.h"
#include "cloud/recovery_documents.h"
#include "cloud/secret_spaces.h"
#include "cloud/shared_drives.h"
#include "corvane/listeners.h"
#include "sync/file_editing.h"
#include "sync/folder_sync.h"
#include "sync/local_disk.h"
#include "sync/local_operations.h"

/// What the cloud page calls to browse and change the drive. The state and the work lie in the helpers at
/// the end of the class, one for each subject, which answer through this object's signals.
///
/// Handles are decimal texts. A getter gives an empty row for an index outside its list.
class CloudManager : public Manager {
    Q_OBJECT
    Q_PROPERTY(QString path READ getPath WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString targetPath READ getTargetPath WRITE setTargetPath NOTIFY pathChanged)
    Q_PROPERTY(int order READ getOrder WRITE setOrder NOTIFY orderChanged)

public:
    CloudManager();
    ~CloudManager() override;

    QString getPath() const { return path; }
    QString getTargetPath() const { return targetPath; }
    void setPath(const QString& text, bool isTarget = false);
    void setTargetPath(const QString& text) { setPath(text, true); }
    int getOrder() const { return browser.order; }
    void setOrder(int order);

    /// The link's SDK object while a public link is browsed, and else the account's. Not owning: a
    /// completion that kept its own SDK object alive would keep it from ever shutting down.
    corvane::Corvane* activeSdk() const;

    /// Parses a handle, or sends the error for the operation that `label` names.
    std::optional<corvane::Handle> checkHandle(const QString& decimal, const char* label);

    /// As `onSuccess`, but leaves the loading cover to the work that holds it.
    [[nodiscard]] corvane::ActionListener* orShowError(Completion next);

    /// The cover stays until all work that has begun has ended.
    void beginWork();
    void endWork();

    /// As `orShowError`, and holds the cover until `next` has run.
    [[nodiscard]] corvane::ActionListener* underCover(Completion next);

signals:
    // Browsing.
    void printChildren(QString parentHandle);
    void reloadThumbnail(QString nodeHandle, QString thumbPath);
    void setupCurrentNode();
    void pathChanged();
    void contextChanged();
    void orderChanged();
    void reloadTargets();
    void reloadVersions();
    void nodeNameLoaded(QString name);
    void ctrlChanged(bool ctrlPressed);

    /// The shown folder is gone, and only the page knows the view to go back to.
    void homeRequested();

    // Sharing.
    void permissionsChanged();
    void contactsChanged();
    void linkCreated(QString link);
    void meetingCreated(QString link);

    /// The top of the open link is about to be shown.
    void linkOpened();

    // Changes to the drive.
    void forceLogout();
    void hashVerified();
    void reloadSnapshots();
    void folderDeleted(QString handle);

    // Synchronised folders, editing in place and the local disk.
    void syncChanged();
    void syncEventsChanged();
    void isSyncFolderSignal(QString handle, bool isSynced);
    void isSyncNodeLoaded(bool isSync);
    void isWatchedNodeLoaded(int syncType);
    void nextEditEventsChanged();
    void overwriteFile(QString handle, int tag = 0);
    void startEditFile(QString handle);
    void reloadDevices();
    void reloadLocalChildren();
    void localChildrenLoaded();
    void authorizeMismatch(QString pathToAuth, QString selectedPath);
    void authorizeFinished(QString selectedPath);

public slots:
    // Browsing.
    void getChildrenByRootType(int rootType) { browser.showRoot(rootType); }
    void getChildren(QString handle, int order);
    void getSharedItems() { browser.showSharedItems(); }
    void setupLinkAsCurrentNode();
    void setSortOrderType(int order) { setOrder(order); }
    int getChildrenCount() { return browser.getChildren().count(); }
    int getChildrenCountByName(QString name);
    ChildType getChild(int idx) { return browser.getChildren().row(idx); }

    /// Of the rows that match: `total`, and the `rows` of `page`, which becomes the last one if it lies
    /// beyond. The tag -1 matches all. Fetches the thumbnails that these rows lack.
    QVariantMap getChildrenPage(QString search, int tag, int page);

    ChildType getCurrentNode() { return browser.getCurrentNode(); }
    ContextType getContext() { return browser.context; }
    void setupContext(QString handle);
    void setupContextLink(bool isLink);
    void getNodeByHandle(QString handle);
    void getNodeNameByHandle(QString handle);
    void getNodePath(QString handle, bool isTarget = false);
    /// Makes sure that the picture folders exist, and fetches the pictures of an image whose thumbnail is not
    /// cached. The rows that `getChildrenPage` hands out come through here.
    void setMetadata(corvane::NodePtr node);
    QString getThumbnail(QString handle) { return PictureCache::thumbnail(handle); }
    QString getPreview(QString handle) { return PictureCache::preview(handle); }

    /// Forgets what the user who signs out has seen.
    void clear();

    // The node selector.
    void getTargets(QString handle, bool isNest = false) { choices.listTargets(handle, isNest); }
    int getTargetsCount() { return choices.getTargetsCount(); }
    ChildType getTarget(int idx) { return choices.getTarget(idx); }
    ChildType getSelectedTarget() { return choices.getSelectedTarget(); }
    void getVersions(QString parentHandle, QString name);
    int getVersionsCount() { return choices.getVersions().count(); }
    ChildType getVersion(int idx) { return choices.getVersions().row(idx); }

    // Changes to the drive. "By name" means every version of that file in the shown folder.
    void createFolder(QString parentHandle, QString name) { operations.createFolder(parentHandle, name); }
    void rename(QStringList nodes, QString newName) { operations.rename(nodes, newName); }
    void renameNodesByName(QString name, QString newName) { rename(versionsOf({name}), newName); }
    void renameDevice(QString handle, QString newName) { operations.renameDevice(handle, newName); }
    void copyNodes(QStringList nodes, QString newParentHandle) { operations.copy(nodes, newParentHandle); }
    void moveNodes(QStringList nodes, QString newParentHandle) { operations.move(nodes, newParentHandle); }
    void moveNodesByName(QStringList names, QString newParentHandle);
    void deleteNodes(QStringList nodes) { operations.remove(nodes); }
    void deleteNodesByName(QString name) { deleteNodes(versionsOf({name})); }
    void emptyBin() { operations.emptyBin(); }
    void setNodeTag(QString handle, int tag) { operations.setTag(handle, tag); }
    void verifyHash(QString hash, QString localPath) { operations.verifyHash(hash, localPath); }

    // Links.
    void getNodeLink(QString handle) { links.createForNode(handle); }
    void getMeetingLink(QString handle) { links.createForMeeting(handle); }
    void downloadLink(QString link, QString path) { links.download(link, path); }
    void loginLink(QString link) { links.login(link); }
    void openLink() { links.reopen(); }
    QString getOpenLink() { return links.getOpenLink(); }

    // Shared drives.
    void getSharedDrives(int type) { drives.show(type); }
    void createSharedDrive(QString parentHandle, QString name) { drives.create(parentHandle, name); }
    void archiveSharedDrives(QStringList handles) { drives.setArchived(handles, true); }
    void unarchiveSharedDrives(QStringList handles) { drives.setArchived(handles, false); }
    void nestSharedDrives(QStringList handles, QString parentHandle, int driveType) {
        drives.nest(handles, parentHandle, driveType);
    }
    void unnestSharedDrives(QStringList handles, int driveType) { drives.unnest(handles, driveType); }
    void getSharedDrivePermissions(QString handle) { permissions.load(handle); }
    int getPermissionsCount() { return static_cast<int>(permissions.getRows().size()); }
    PermissionType getPermission(int idx) { return permissions.getRows().value(idx); }
    void shareDriveByLink(QString driveHandle, QString accountLink, int accessLevel) {
        permissions.shareByLink(driveHandle, accountLink, accessLevel);
    }
    void shareDriveByHandle(QString driveHandle, QString accountHandle, int accessLevel) {
        permissions.shareByHandle(driveHandle, accountHandle, accessLevel);
    }
    void unshareDrive(QString driveHandle, QString accountHandle) {
        permissions.unshare(driveHandle, accountHandle);
    }
    void createSharedDriveLink(QString handle, int accessLevel) {
        permissions.createLink(handle, accessLevel);
    }
    void deleteLink(QString link, QString sharedDriveHandle) {
        permissions.deleteLink(link, sharedDriveHandle);
    }

    // Secret spaces.
    void getOpenSecrets() { secrets.showOpen(); }
    void createSecret(QString name, QString password) { secrets.create(name, password); }
    void openSecret(QString name, QString password) { secrets.open(name, password); }
    void recoverSecret(QString recoveryKey, QString newName, QString newPassword) {
        secrets.recover(recoveryKey, newName, newPassword);
    }
    void closeSecrets(QStringList handles) { secrets.close(handles); }
    void closeAllSecrets() { secrets.closeAll(); }

    /// Writes the document of a secret space's key or, without a handle, of the account's, into the folder
    /// `path`. `params` and `values` are its rows.
    void getRecoveryKey(QString handle = {}, QString path = {}, QString recoveryUrl = {},
                        QStringList params = {}, QStringList values = {}, QString username = {},
                        QString email = {});

    // Transfers.
    void upload(QStringList paths, QString parentHandle, bool isSync = false);
    void cleanVersions(qulonglong parentId, QString nodeName);
    void download(QStringList nodes, QString path) { transfers.download(nodes, path); }

    // Synchronised folders. Changes given by hand join the queue like those that the watchers see.
    void setupSync() { sync.start(); }
    void syncFolder(QString localPath);
    void unsyncFolder(QString localPath);
    void unsyncFolderById(QString folderHandle);
    void loadSyncMap() { sync.registry.load(); }
    void handleFileAction(QString dir, QString filename, int action, QString oldFilename = {});
    void doSyncAction(qulonglong syncFolderHandle, QString localPath, int syncAction, QString oldPath = {});
    void processNextEvent() { sync.tick(); }
    void doCleanResync() { sync.cleanResync(); }
    void calculateHash(QString localPath, bool resync = false, bool saveHash = true, bool overwrite = true);
    void onHashCalculated(QString localPath, QByteArray hash = {}, bool resync = false, bool saveHash = true);
    QStringList getNextSyncEvents() { return sync.describeEvents(); }
    QString getNextSyncEventDate() { return sync.timeToCleanResync(); }

    // "Watched" means synchronised from this computer; "sync", from any.
    bool isWatchedFolder(QString localPath);
    bool isWatchedFolderById(QString folderHandle) { return !getLocalPathById(folderHandle).isEmpty(); }
    void isWatchedNode(QString handle);
    void isSyncFolder(QString folderHandle);
    void isSyncNode(QString handle);
    QString getLocalPathById(QString folderHandle);
    QString getHandleByLocalPath(QString localPath);
    qulonglong getSyncFolderHandleByPath(QString localPath);
    QString getSyncFolderHandleStringByPath(QString localPath);

    // Editing in place.
    void editFile(QString handle, bool check = true, int tag = 0);
    void onFileChanged(QString localPath) { editing.onFileChanged(localPath); }
    void processEditFile() { editing.uploadNext(); }
    QStringList getNextEditEvents() { return editing.pendingNames(); }
    QString getNextEditEventDate() { return editing.getNextDate(); }

    // The local disk. The two lists are read in the background: see `LocalDisk`.
    void getLocalDrives() { localDisk.readDrives(); }
    void onDeviceTimer() { localDisk.readDrives(); }
    void onDeviceChanged(QString /*path*/) { localDisk.readDrives(); }
    int getLocalDrivesCount() { return static_cast<int>(localDisk.localDrives.size()); }
    LocalDriveType getLocalDrive(int idx) { return localDisk.localDrives.value(idx); }
    void getLocalChildren(QString localPath, QString /*authPath*/ = {}) { localDisk.readFolder(localPath); }
    int getLocalChildrenCount() { return static_cast<int>(localDisk.localChildren.size()); }
    LocalChildType getLocalChild(int idx) { return localDisk.localChildren.value(idx); }
    QVariantMap getLocalChildrenPage(QString search, int page, bool atTop);
    LocalChildType getLocalFolder(QString localPath) { return LocalDisk::folderRow(localPath); }
    bool pathExists(QString localPath);
    void authorizeLocalPath(QString pathToAuth, QString selectedPath, bool check = true);
    void uploadLocalNode(QString localPath);
    void createLocalFolder(QString localPath, QString folderName);
    void renameLocalNode(QString localPath, QString newName, int type);
    void moveLocalNode(QString localPath, QString target, int type);
    void copyLocalNode(QString localPath, QString target, int type);
    void deleteLocalNode(QString localPath, int type) { localOperations.remove(localPath, type); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList versionsOf(const QStringList& names) const;
    void onEvent(const corvane::EventData& event);
    void onNodeEvent(const corvane::EventData& event);
    void onConnectivityChanged(bool online);
    void onActionFinish(const Action& action);

    QString path;
    QString targetPath;
    bool ctrlPressed = false;
    int runningWork = 0;
    corvane::EventListener eventListener;
    corvane::ActionListener actionListener;

public:
    CloudBrowser browser{*this};
    PublicLinks links{*this};
    SharedDrives drives{*this};
    DrivePermissions permissions{*this};
    SecretSpaces secrets{*this};
    RecoveryDocuments recoveryDocuments{*this};
    NodeChoices choices{*this};
    NodeOperations operations{*this};
    NodeTransfers transfers{*this};
    PictureCache pictures{*this};
    FolderSync sync{*this};
    FileEditing editing{*this};
    LocalDisk localDisk{*this};
    LocalOperations localOperations{*this};
};
