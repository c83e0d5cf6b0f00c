#pragma once

#include <QObject>

/// The numbers that managers and pages exchange. Most are the SDK's own codes and pass through unchanged.
class Utils : public QObject {
    Q_OBJECT

public:
    enum Constants { PAGE_LIMIT = 30 };
    Q_ENUM(Constants)

    enum RootTypes {
        LINK_ROOT = -1,
        SECRETS_ROOT = -2,
        SHARED_DRIVES_ROOT = -3,
        LOCAL_DRIVE_ROOT = -4,
        CLOUD_ROOT = 0,
        BACKUP_ROOT = 1,
        RUBBISH_ROOT = 2,
        REGISTER_ROOT = 3,
        SHARED_ROOT = 4,
        CONTACT_ROOT = 7,
    };
    Q_ENUM(RootTypes)

    enum NodeTypes {
        SECRET = 6,
        SHARED_DRIVE = 8,
        FILE = 20,
        FOLDER = 21,
        DEVICE = 40,
        BACKUP = 41,
        SNAPSHOT = 42,
        INBOX = 43,
        RECORD = 44,
        CONTACT = 46,
        OUTBOX = 47,
        SHARE = 45,
    };
    Q_ENUM(NodeTypes)

    enum SharedDriveTypes { SD_INTERNAL = 0, SD_EXTERNAL = 1, SD_ARCHIVED = 2 };
    Q_ENUM(SharedDriveTypes)

    enum SortTypes {
        SORT_ALPHABETICAL = 3,
        SORT_ALPHABETICAL_R = -3,
        SORT_CREATION_TIME = 4,
        SORT_CREATION_TIME_R = -4,
        SORT_MODIFICATION_TIME = 5,
        SORT_MODIFICATION_TIME_R = -5,
        SORT_SIZE = 6,
        SORT_SIZE_R = -6,
        SORT_NATURAL = 2,
        SORT_NATURAL_R = -2,
    };
    Q_ENUM(SortTypes)

    enum TransferTypes {
        ALL_TRANSFERS = -1,
        UPLOAD_TRANSFER = 26,
        DOWNLOAD_TRANSFER = 27,
        BACKUP_TRANSFER = 30,
        UPLOAD_TO_RECORD_TRANSFER = 70
    };
    Q_ENUM(TransferTypes)

    enum TransferStatus { STARTING = 0, QUEUED = 1, RETRYING = 2, ACTIVE = 3, FINISHED = 4 };
    Q_ENUM(TransferStatus)

    enum BackupStatus { BLOCKED = -1, EXTERNAL = -2, ENABLED = 0, DISABLED = 1, PENDING = 2 };
    Q_ENUM(BackupStatus)

    enum ErrorTypes {
        E_SUCCESS = 0,
        E_NOTFOUND = 1,
        E_FORBIDDEN = 2,
        E_SESSION = 3,
        E_CRYPTO = 4,
        E_PARAMETERS = 5,
        E_EXPIRED = 6,
        E_DUPLICATE = 7,
        E_BUSY = 8,
        E_UNKNOWN = 9,
        E_FAST = 10,
        E_TEMPORARY = 11,
        E_MANY = 12,
        E_QUOTA = 13,
        E_TAKEDOWN = 14,
        E_RANGE = 15,
        E_CANCELLED = 16,
        E_LOOP = 17,
        E_IO = 18,
        E_INVOICING = 19,
        E_COUPON = 20,
        E_INCOMPLETE = 21,
    };
    Q_ENUM(ErrorTypes)

    enum AccessTypes { RW_ACCESS = 0, RO_ACCESS = 1 };
    Q_ENUM(AccessTypes)

    enum TagTypes {
        TAG_UNSET = 0,
        TAG_PERSONAL = 1,
        TAG_PUBLIC = 2,
        TAG_GENERAL = 3,
        TAG_CONFIDENTIAL = 4,
        TAG_HIGHLY_CONFIDENTIAL = 5,
    };
    Q_ENUM(TagTypes)

    enum SyncActions { SYNC_ADD = 1, SYNC_DELETE = 2, SYNC_MODIFY = 3, SYNC_MOVED = 4 };
    Q_ENUM(SyncActions)

    enum SyncStatus { UNSYNC = 0, SYNCED = 1, SYNC_ERROR = 2, SYNCING = 3 };
    Q_ENUM(SyncStatus)

    enum WatchTypes {
        UNWATCHED = 0,
        WATCHED_FOLDER = 1,
        WATCHED_NODE = 2,
        SYNCED_FOLDER = 3,
        SYNCED_NODE = 4
    };
    Q_ENUM(WatchTypes)

    enum LangTypes { ENG = 0, ESP = 1 };
    Q_ENUM(LangTypes)

    enum ActionMode {
        ACTION_NONE = 0,
        ACTION_START = 1,
        ACTION_PROGRESS = 2,
        ACTION_FINISH = 3,
        ACTION_ERROR = 4
    };
    Q_ENUM(ActionMode)

    enum EncryptionType { AES_128 = 2, AES_256 = 0 };
    Q_ENUM(EncryptionType)

    enum PaymentType {
        UNSET_PAYMENT = 0,
        CREDIT_CARD = 1,
        BANK_TRANSFER = 4,
        DIRECT_DEBIT = 3,
        RESELLER_CODE = 2
    };
    Q_ENUM(PaymentType)

    enum LogCommandType { LC_UNDEFINED = 0, DOWM = 1, RENM = 2, DENM = 3, MONM = 4 };
    Q_ENUM(LogCommandType)

    enum RecordStatus { UNREAD = 0, READ = 1 };
    Q_ENUM(RecordStatus)

    enum CronParts {
        CRON_SECOND = 0,
        CRON_MINUTE = 1,
        CRON_HOUR = 2,
        CRON_DAY = 3,
        CRON_MONTH = 4,
        CRON_WEEKDAY = 5,
    };
    Q_ENUM(CronParts)

    enum Subscriptions { SP_NONE = 0, SP_MONTHLY = 1, SP_YEARLY = 2 };
    Q_ENUM(Subscriptions)
};
