#include "backup/authorized_backups.h"

#include "corvane/node_data.h"
#include "shell/manager.h"
#include "shell/settings.h"

#include <QFileInfo>

namespace authorized_backups {
namespace {

QStringList storedHandles() {
    return Manager::getSetting(setting::authorizedBackups).toStringList();
}

} // namespace

void add(const corvane::NodeData& backup) {
    const QString handle = toDecimal(backup.getHandle());
    Manager::setSetting(setting::backupFolderPrefix + handle, toQString(backup.getLocalPath()));
    if (const QStringList handles = storedHandles(); !handles.contains(handle))
        Manager::setSetting(setting::authorizedBackups, handles + QStringList{handle});
}

bool verify(const corvane::NodeData& backup) {
    const QString handle = toDecimal(backup.getHandle());
    const QString folder = toQString(backup.getLocalPath());
    QStringList handles = storedHandles();
    if (!handles.contains(handle) || Manager::getSetting(setting::backupFolderPrefix + handle) != folder)
        return false;
    if (QFileInfo::exists(folder))
        return true;
    handles.removeAll(handle);
    Manager::setSetting(setting::authorizedBackups, handles);
    return false;
}

} // namespace authorized_backups
