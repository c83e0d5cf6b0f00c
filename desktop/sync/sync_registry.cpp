#include "sync/sync_registry.h"

#include "platform/mounts.h"
#include "shell/manager.h"
#include "shell/settings.h"

#include <QStorageInfo>
#include <QUrl>

using corvane::Handle;

namespace {

QString diskKey(const QString& path) {
    return keyForPath("CRV_SYNC_DISK_", path);
}

QString swapKey(const QString& path) {
    return keyForPath("CRV_SYNC_SWAP_", path);
}

} // namespace

QString keyForPath(const QString& prefix, const QString& path) {
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

void SyncRegistry::load() {
    syncMap.clear();
    for (const QString& key : Manager::settings().allKeys()) {
        if (!key.startsWith(setting::syncPrefix))
            continue;
        if (const auto folder = parseHandle(key.sliced(setting::syncPrefix.size())))
            syncMap[*folder] = Manager::getSetting(key).toString();
    }
}

QStringList SyncRegistry::paths() {
    return Manager::getSetting(setting::syncFolders).toStringList();
}

Handle SyncRegistry::handleAround(const QString& path) const {
    QString innermost;
    for (const QString& folder : syncMap) {
        if (path.startsWith(folder) && folder.size() > innermost.size())
            innermost = folder;
    }
    return handleOf(innermost);
}

void SyncRegistry::add(const QString& path, Handle folder) {
    const Handle previous = handleOf(path);
    removeHash(path);
    Manager::setSetting(setting::syncPrefix + toDecimal(folder), path);
    noteDisks(path);
    removeHandle(previous);
    syncMap[folder] = path;
    if (!paths().contains(path))
        Manager::setSetting(setting::syncFolders, paths() << path);
}

void SyncRegistry::remove(const QString& path) {
    QStringList remaining = paths();
    remaining.removeAll(path);
    Manager::setSetting(setting::syncFolders, remaining);
    removeHandle(handleOf(path));
    removeHash(path);
    Manager::settings().remove(diskKey(path));
    Manager::settings().remove(swapKey(path));
}

void SyncRegistry::removeHandle(Handle folder) {
    if (syncMap.remove(folder))
        Manager::settings().remove(setting::syncPrefix + toDecimal(folder));
}

void SyncRegistry::noteDisks(const QString& path) {
    const QString folder = Manager::toFolderPath(QFileInfo(path).canonicalFilePath());
    if (folder.isEmpty())
        return;
    const QString ownDisk = QStorageInfo(path).rootPath();
    QStringList disks = Manager::getSetting(diskKey(path)).toStringList();
    for (const QString& point : platform::mountPoints()) {
        if ((point == ownDisk || point.startsWith(folder)) && !disks.contains(point))
            disks << point;
    }
    Manager::setSetting(diskKey(path), disks);
}

bool SyncRegistry::isDiskAway(const QString& path) {
    const QStringList mounted = platform::mountPoints();
    return std::ranges::any_of(Manager::getSetting(diskKey(path)).toStringList(),
                               [&](const QString& disk) { return !mounted.contains(disk); });
}

SyncRegistry::Swap SyncRegistry::swapOf(const QString& path) {
    const QStringList handles = Manager::getSetting(swapKey(path)).toStringList();
    return {handles.value(0).toULongLong(), handles.value(1).toULongLong()};
}

void SyncRegistry::storeSwap(const QString& path, Swap swap) {
    Manager::setSetting(swapKey(path), QStringList{toDecimal(swap.oldCopy), toDecimal(swap.newCopy)});
}

QByteArray SyncRegistry::hashOf(const QString& path) {
    return Manager::getSetting(keyForPath(setting::syncHashPrefix, path)).toByteArray();
}

void SyncRegistry::storeHash(const QString& path, const QByteArray& hash) {
    Manager::setSetting(keyForPath(setting::syncHashPrefix, path), hash);
}

void SyncRegistry::removeHash(const QString& path) {
    Manager::settings().remove(keyForPath(setting::syncHashPrefix, path));
}
