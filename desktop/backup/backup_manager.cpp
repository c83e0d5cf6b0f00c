#include "backup/backup_manager.h"

#include "backup/authorized_backups.h"
#include "corvane/corvane.h"
#include "shell/utils.h"

#include <QDateTime>
#include <QUrl>

using corvane::ActionType;
using corvane::BackupStatus;
using corvane::EventType;
using corvane::NodeType;

namespace {

constexpr int cronFieldCount = Utils::CRON_WEEKDAY + 1;

std::string toLocalPath(const QString& pathOrUrl) {
    return (pathOrUrl.startsWith("file:") ? QUrl(pathOrUrl).toLocalFile() : pathOrUrl).toStdString();
}

BackupStatus firstStatus(bool immediately) {
    return immediately ? BackupStatus::Pending : BackupStatus::Enabled;
}

bool changesSnapshotList(const corvane::EventData& event) {
    const corvane::NodePtr& node = event.getNode();
    if (!node || (node->getType() != NodeType::Backup && node->getType() != NodeType::Snapshot))
        return false;
    const EventType type = event.getType();
    return event.getFlag() || type == EventType::NodesAdded || type == EventType::NodeDeleted ||
           type == EventType::NodeRenamed;
}

} // namespace

BackupManager::BackupManager() {
    sdk->addEventListener(this);
    sdk->addActionListener(this);
    shutdownTimer.setInterval(std::chrono::seconds{1});
    connect(&shutdownTimer, &QTimer::timeout, this, &BackupManager::onShutdown);
}

BackupManager::~BackupManager() {
    sdk->removeActionListener(this);
    sdk->removeEventListener(this);
}

void BackupManager::clear() {
    snapshots.clear();
    scheduledSnapshots.clear();
    devices.clear();
    shutdownPending = false;
}

void BackupManager::onEvent(std::shared_ptr<corvane::EventData> event) {
    if (changesSnapshotList(*event))
        emit reloadSnapshots();
}

void BackupManager::onActionFinish(Action action) {
    switch (action->getType()) {
    case ActionType::SelectDevice:
        // Selecting a device, at sign-in or after a full reload, leaves none of its backups active.
        if (!failed(action) && hasSession())
            sdk->getBackups(action->getNode()->getHandle(),
                            onSuccess(std::bind_front(&BackupManager::resumeBackups, this)));
        return;
    case ActionType::Backup:
        leftSnapshot(action) ? reportRun(action) : showActionError(action);
        return checkShutdown(action);
    case ActionType::Upload:
    case ActionType::Download: return checkShutdown(action);
    default: return;
    }
}

// Files that could not be read still leave a snapshot to report on.
bool BackupManager::leftSnapshot(const Action& run) {
    return !failed(run) || run->getError().is(corvane::Error::InputOutput);
}

void BackupManager::resumeBackups(const Action& backups) {
    const auto nodes = backups->getNodes();
    for (const corvane::NodePtr& backup : *nodes) {
        if (authorized_backups::verify(*backup))
            sdk->authorizeBackup(backup->getHandle(), onSuccess([](const Action&) {}));
    }
}

void BackupManager::createBackup(QString name, QString startDate, QString cronExpr, QString path,
                                 int maxSnapshots, bool immediately) {
    if (!hasSession())
        return;
    const QString invalidText = tr("Error in action CREATE_BACKUP: Invalid cron expression");
    if (const auto schedule = checkSchedule(cronExpr, invalidText))
        sdk->createBackup(name.toStdString(), parseStartDate(startDate), *schedule, toLocalPath(path),
                          maxSnapshots, firstStatus(immediately),
                          onSuccess(std::bind_front(&BackupManager::enableResult, this)));
}

void BackupManager::modifyBackup(QString backupId, QString name, QString startDate, QString cronExpr,
                                 QString path, int maxSnapshots, bool immediately) {
    const auto backup = findBackup(backupId, tr("Error in action MODIFY_BACKUP: Invalid Id"));
    if (!backup)
        return;
    const QString invalidText = tr("Error in action MODIFY_BACKUP: Invalid cron expression");
    if (const auto schedule = checkSchedule(cronExpr, invalidText))
        sdk->modifyBackup(*backup, name.toStdString(), parseStartDate(startDate), *schedule,
                          toLocalPath(path), maxSnapshots, firstStatus(immediately),
                          authorizing(tr(" successfully modified")));
}

void BackupManager::deleteBackup(QString backupId) {
    if (const auto backup = findBackup(backupId, tr("Error in action DELETE_BACKUP: Invalid Id")))
        sdk->deleteBackup(*backup, announcing(tr(" successfully deleted")));
}

void BackupManager::disableBackup(QString backupId) {
    if (const auto backup = findBackup(backupId, tr("Error in action DISABLE_BACKUP: Invalid Id")))
        sdk->changeBackupStatus(*backup, BackupStatus::Disabled, announcing(tr(" successfully disabled")));
}

void BackupManager::enableBackup(QString backupId) {
    if (const auto backup = findBackup(backupId, tr("Error in action ENABLE_BACKUP: Invalid Id")))
        sdk->changeBackupStatus(*backup, BackupStatus::Enabled,
                                onSuccess([this, backupId](const Action&) { authorizeBackup(backupId); }));
}

void BackupManager::unblockBackup(QString backupId, QString path) {
    if (const auto backup = findBackup(backupId, tr("Error in action UNBLOCK_BACKUP: Invalid Id")))
        sdk->changeBackupPath(*backup, path.toStdString(),
                              onSuccess(std::bind_front(&BackupManager::enableResult, this)));
}

void BackupManager::authorizeBackup(QString backupId) {
    if (const auto backup = findBackup(backupId, tr("Error in action AUTHORIZE_BACKUP: Invalid Id")))
        sdk->authorizeBackup(*backup, authorizing(tr(" successfully enabled and authorized")));
}

void BackupManager::runBackup(QString backupId) {
    if (const auto backup = findBackup(backupId, tr("Error in action RUN_BACKUP: Invalid Id")))
        sdk->changeBackupStatus(*backup, BackupStatus::Pending, announcing(tr(" started")));
}

void BackupManager::enableResult(const Action& action) {
    enableBackup(toDecimal(action->getNode()->getHandle()));
}

corvane::ActionListener* BackupManager::announcing(const QString& outcome) {
    return onSuccess([this, outcome](const Action& action) { announce(action, outcome); });
}

corvane::ActionListener* BackupManager::authorizing(const QString& outcome) {
    return onSuccess([this, outcome](const Action& action) {
        authorized_backups::add(*action->getNode());
        announce(action, outcome);
        emit reloadSnapshots();
    });
}

void BackupManager::announce(const Action& action, const QString& outcome) {
    emit sendMessage(tr("Backup ") + toQString(action->getNode()->getName()) + outcome);
}

std::optional<corvane::Handle> BackupManager::findBackup(const QString& backupId,
                                                         const QString& invalidText) {
    if (!hasSession())
        return std::nullopt;
    const auto backup = parseHandle(backupId);
    if (!backup)
        emit sendError(invalidText);
    return backup;
}

std::optional<std::string> BackupManager::checkSchedule(QString cronExpr, const QString& invalidText) {
    if (cronExpr.split(' ').size() == cronFieldCount - 1)
        cronExpr.prepend("0 ");
    cronExpr = normalizeCronExpr(cronExpr);
    const QStringList fields = cronExpr.split(' ');
    // The service would refuse a value out of range with a text about the name.
    if (fields.size() != cronFieldCount || !isReadableCronExpr(cronExpr))
        emit sendError(invalidText);
    else if (fields[Utils::CRON_SECOND].startsWith('*') || fields[Utils::CRON_MINUTE].startsWith('*'))
        emit sendError(tr("Every second and every minute backups are not allowed"));
    else
        return cronExpr.toStdString();
    return std::nullopt;
}

/// The scheduler would read "08" as an octal number.
QString BackupManager::normalizeCronExpr(const QString& cronExpr) {
    QStringList fields = cronExpr.split(' ');
    if (fields.size() != cronFieldCount) {
        emit sendError("Error in action GET_NEXT_SNAPSHOTS_FOR_SCHEDULE: Invalid cron expression format");
        return cronExpr;
    }
    for (QString& field : fields) {
        if (field.size() == 2 && field.startsWith('0'))
            field.remove(0, 1);
    }
    return fields.join(' ');
}

/// What is no date gives 0, with which a schedule applies from now on.
qint64 BackupManager::parseStartDate(QString startDate) {
    if (startDate.count(':') != 2)
        startDate += ":00";
    const QDateTime start = QDateTime::fromString(startDate, "d/M/yyyy hh:mm:ss");
    return start.isValid() ? std::max<qint64>(start.toSecsSinceEpoch(), 0) : 0;
}
