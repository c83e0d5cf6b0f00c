#include "backup/authorized_backups.h"
#include "backup/backup_manager.h"
#include "corvane/corvane.h"
#include "shell/settings.h"
#include "shell/utils.h"

#include <QDateTime>

// The lists that the pages read: coming runs, past snapshots, the preview of a schedule, and the devices.

namespace {

constexpr int mostRunsOfADay = 24;
const QString timeFormat = "hh:mm:ss";

/// A schedule that never comes round has a negative time. Its row has no date, and sorts last.
void setStart(SnapshotType& row, qint64 time) {
    row.timeNumber = static_cast<quint64>(time);
    if (time < 0)
        return;
    const auto start = QDateTime::fromSecsSinceEpoch(time);
    start.date().getDate(&row.year, &row.month, &row.day);
    row.time = start.toString(timeFormat);
}

SnapshotType rowOf(const corvane::NodeData& node) {
    SnapshotType row;
    row.handle = toDecimal(node.getHandle());
    row.name = toQString(node.getName());
    row.device = toQString(node.getDevice());
    row.path = toQString(node.getLocalPath());
    row.cronExpr = toQString(node.getCronExpression());
    row.retention = node.getMaxSnapshots();
    row.status = static_cast<int>(node.getStatus());
    return row;
}

SnapshotType pastRowOf(const corvane::NodeData& snapshot) {
    SnapshotType row = rowOf(snapshot);
    setStart(row, snapshot.getStartTime());
    row.nFiles = static_cast<int>(snapshot.getFileCount());
    row.nFolders = static_cast<int>(snapshot.getFolderCount());
    row.nErrors = static_cast<int>(snapshot.getTransferErrorCount());
    row.size = Manager::formatSize(snapshot.getSize());

    // A snapshot that is incomplete has no finish time.
    const qint64 finishTime = std::max(snapshot.getFinishTime(), snapshot.getStartTime());
    const auto finish = QDateTime::fromSecsSinceEpoch(finishTime);
    finish.date().getDate(&row.finishYear, &row.finishMonth, &row.finishDay);
    row.finishTime = finish.toString(timeFormat);
    row.finishTimeNumber = static_cast<quint64>(finishTime);
    row.duration = Manager::formatDuration(static_cast<quint64>(finishTime - snapshot.getStartTime()));
    return row;
}

} // namespace

/// The runs of one day, gathered from one answer for each backup.
struct BackupManager::DayListing {
    qint64 end = 0;
    size_t missingAnswers = 0;
    QList<SnapshotType> rows;
};

template <class Row>
corvane::ActionListener* BackupManager::filling(List<Row>& list, Completion next) {
    return onSuccess([&list, load = list.load, next = std::move(next)](const Action& action) {
        if (list.load == load)
            next(action);
    });
}

int BackupManager::getSnapshotsCount() {
    return static_cast<int>(snapshots.rows.size());
}

SnapshotType BackupManager::getSnapshot(int idx) {
    return snapshots.rows.value(idx);
}

int BackupManager::getScheduledSnapshotsCount() {
    return static_cast<int>(scheduledSnapshots.rows.size());
}

SnapshotType BackupManager::getScheduledSnapshot(int idx) {
    return scheduledSnapshots.rows.value(idx);
}

int BackupManager::getDevicesCount() {
    return static_cast<int>(devices.rows.size());
}

DeviceType BackupManager::getDevice(int idx) {
    return devices.rows.value(idx);
}

void BackupManager::sortNextSnapshots() {
    std::ranges::stable_sort(snapshots.rows, {}, &SnapshotType::timeNumber);
}

void BackupManager::sortLastSnapshots() {
    std::ranges::stable_sort(snapshots.rows, {}, &SnapshotType::finishTimeNumber);
}

void BackupManager::getNextSnapshots() {
    if (!hasSession())
        return;
    snapshots.clear();
    sdk->getNextSnapshotsByAccount(
        filling(snapshots, std::bind_front(&BackupManager::listNextSnapshots, this)));
}

void BackupManager::getNextSnapshotsForDevice(QString deviceId) {
    const auto device = parseHandle(deviceId);
    if (!hasSession() || !device)
        return;
    snapshots.clear();
    sdk->getNextSnapshotsByDevice(
        *device, filling(snapshots, std::bind_front(&BackupManager::listNextSnapshots, this)));
}

void BackupManager::listNextSnapshots(const Action& action) {
    const auto backups = action->getNodes();
    const auto times = action->getList();
    QList<SnapshotType> rows;
    for (int index = 0; index < std::ssize(*backups); ++index)
        rows << createSnapshot(index, backups->at(index), times->at(index));
    showNextSnapshots(std::move(rows));
}

void BackupManager::showNextSnapshots(QList<SnapshotType> rows) {
    snapshots.rows = std::move(rows);
    sortNextSnapshots();
    emit printSnapshots();
}

/// A backup that is shown as enabled must run, so the scheduler is told again that it may.
SnapshotType BackupManager::createSnapshot(int idx, const corvane::NodePtr& backup, qint64 time) {
    SnapshotType row = rowOf(*backup);
    row.idx = idx;
    setStart(row, time);
    if (row.device != getSetting(setting::deviceName).toString())
        row.status = Utils::EXTERNAL;
    else if (!authorized_backups::verify(*backup))
        row.status = Utils::BLOCKED;
    else if (row.status == Utils::ENABLED)
        sdk->authorizeBackup(backup->getHandle(), onSuccess([](const Action&) {}));
    return row;
}

void BackupManager::getNextSnapshotsByDate(int day, int month, int year) {
    if (!hasSession())
        return;
    snapshots.clear();
    sdk->getNextSnapshotsByAccount(
        filling(snapshots, std::bind_front(&BackupManager::askRunsOfDay, this, QDate(year, month, day))));
}

void BackupManager::askRunsOfDay(QDate day, const Action& backups) {
    const auto nodes = backups->getNodes();
    if (nodes->empty())
        return showNextSnapshots({});
    const auto listing = std::make_shared<DayListing>();
    listing->end = day.addDays(1).startOfDay().toSecsSinceEpoch();
    listing->missingAnswers = nodes->size();
    for (int index = 0; const corvane::NodePtr& backup : *nodes) {
        const auto start = std::max<qint64>(day.startOfDay().toSecsSinceEpoch(), backup->getStartTime());
        const SnapshotType row = createSnapshot(index++, backup, start);
        sdk->getNextSnapshotsBySchedule(
            start, backup->getCronExpressionString(), mostRunsOfADay,
            filling(snapshots, std::bind_front(&BackupManager::addRunsOfDay, this, listing, row)));
    }
}

void BackupManager::addRunsOfDay(const std::shared_ptr<DayListing>& listing, SnapshotType backup,
                                 const Action& runs) {
    const auto times = runs->getList();
    for (const qint64 time : *times) {
        if (time < 0 || time >= listing->end)
            break;
        setStart(backup, time);
        listing->rows << backup;
    }
    if (--listing->missingAnswers == 0)
        showNextSnapshots(std::move(listing->rows));
}

void BackupManager::getLastSnapshots() {
    if (!hasSession())
        return;
    snapshots.clear();
    sdk->getLastSnapshotsByAccount(
        filling(snapshots, std::bind_front(&BackupManager::listLastSnapshots, this)));
}

void BackupManager::getLastSnapshotsForDevice(QString deviceId) {
    const auto device = parseHandle(deviceId);
    if (!hasSession() || !device)
        return;
    snapshots.clear();
    sdk->getLastSnapshotsByDevice(
        *device, filling(snapshots, std::bind_front(&BackupManager::listLastSnapshots, this)));
}

void BackupManager::listLastSnapshots(const Action& action) {
    const auto nodes = action->getNodes();
    for (const corvane::NodePtr& snapshot : *nodes)
        snapshots.rows << pastRowOf(*snapshot);
    sortLastSnapshots();
    emit printSnapshots();
}

void BackupManager::getNextSnapshotsForSchedule(QString cronExpr, int count, QString startDate) {
    if (!hasSession())
        return;
    scheduledSnapshots.clear();
    sdk->getNextSnapshotsBySchedule(
        parseStartDate(startDate), normalizeCronExpr(cronExpr).toStdString(), count,
        onFinish(std::bind_front(&BackupManager::listSchedule, this, scheduledSnapshots.load)));
}

void BackupManager::listSchedule(unsigned load, const Action& action) {
    // A schedule that is still being typed is no error; it has no runs.
    if (load != scheduledSnapshots.load || action->getError().is(corvane::Error::WrongParameters))
        return;
    if (failed(action))
        return showActionError(action);
    const auto times = action->getList();
    for (const qint64 time : *times) {
        if (time < 0)
            break;
        SnapshotType row;
        row.handle = QString::number(getScheduledSnapshotsCount());
        setStart(row, time);
        scheduledSnapshots.rows << row;
    }
    emit reloadScheduledSnapshots();
}

void BackupManager::getDevices() {
    if (hasSession())
        sdk->getDevices(filling(devices, std::bind_front(&BackupManager::listDevices, this)));
}

void BackupManager::listDevices(const Action& action) {
    devices.rows.clear();
    const auto nodes = action->getNodes();
    for (const corvane::NodePtr& node : *nodes)
        devices.rows.append({getDevicesCount(), toDecimal(node->getHandle()), toQString(node->getName())});
    emit reloadDevices();
}
