#include "sync/sync_registry.h"

#include "shell/manager.h"
#include "shell/settings.h"

#include <QStorageInfo>
#include <QUrl>

using corvane::Handle;

namespace {

QString diskKey(const QString& path) {
    return keyForPath("CRV_SYNC_DISK_", path);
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
    Manager::setSetting(diskKey(path), QStorageInfo(path).rootPath());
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
}

void SyncRegistry::removeHandle(Handle folder) {
    if (syncMap.remove(folder))
        Manager::settings().remove(setting::syncPrefix + toDecimal(folder));
}

bool SyncRegistry::isDiskAway(const QString& path) {
    const QString mountPoint = Manager::getSetting(diskKey(path)).toString();
    return !mountPoint.isEmpty() && QStorageInfo(mountPoint).rootPath() != mountPoint;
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
