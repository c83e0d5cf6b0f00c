#pragma once

#include "platform/secret_store.h"

#include <QSettings>

/// The keys of the settings store.
namespace setting {

inline const QString session = "SESSION";
inline const QString device = "DEVICE";
inline const QString deviceName = "DEVICE_NAME";
inline const QString language = "LANGUAGE";
inline const QString logger = "LOGGER";
inline const QString emailNotify = "EMAIL_NOTIFY";
inline const QString reportStatus = "REPORT_STATUS";
inline const QString startup = "STARTUP";
inline const QString lastCrash = "lastCrash";
inline const QString userEmail = "USER_EMAIL";
inline const QString userName = "USER_NAME";
inline const QString userId = "USER_ID";
inline const QString accountId = "ACCOUNT_ID";
inline const QString defaultAccountId = "DEFAULT_ACCOUNT_ID";
inline const QString recoveryKeyValidate = "RECOVERY_KEY_VALIDATE";
inline const QString syncFolders = "SYNC_FOLDERS";
inline const QString syncPrefix = "CRV_SYNC_";
inline const QString syncHashPrefix = "CRV_SYNC_HASH_";
inline const QString authorizeLocalPrefix = "AUTHORIZE_LOCAL_";
inline const QString authorizedBackups = "AUTHORIZED_BACKUPS";
inline const QString backupFolderPrefix = "BACKUP_FOLDER_";
inline const QString shutdown = "SHUTDOWN";
inline const QString shutdownBackups = "SHUTDOWN_BACKUPS";

} // namespace setting

/// The desktop's settings. Every change is written at once. The session holds the master key, so it goes to
/// the secret store and not into the settings file.
class Settings {
public:
    /// Invalid if the key is absent.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();

    /// Without the session.
    QStringList allKeys() const { return store.allKeys(); }

private:
    QSettings store;
    platform::SecretStore session{setting::session};
};
