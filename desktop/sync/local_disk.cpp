#include "sync/local_disk.h"

#include "cloud/cloud_manager.h"
#include "cloud/row_page.h"
#include "corvane/log.h"
#include "shell/background.h"
#include "shell/settings.h"

#include <QDir>
#include <QStorageInfo>

namespace {

constexpr std::chrono::seconds deviceInterval{3};
const QString wayUp = "..";

using Drives = QList<LocalDriveType>;
using Children = std::optional<QList<LocalChildType>>;

Drives mountedDrives() {
    Drives drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !QFileInfo(volume.rootPath()).isDir())
            continue;
        drives << LocalDriveType{.idx = static_cast<int>(drives.size()),
                                 .name = volume.name(),
                                 .path = volume.rootPath(),
                                 .filesystem = QString::fromUtf8(volume.fileSystemType()),
                                 .tSize = Manager::formatSize(volume.bytesTotal()),
                                 .uSize = Manager::formatSize(volume.bytesAvailable())};
    }
    return drives;
}

LocalChildType toLocalRow(const QFileInfo& entry, int idx) {
    return {.idx = idx,
            .name = entry.fileName(),
            .path = QDir::cleanPath(entry.absoluteFilePath()),
            .type = entry.isDir() ? Utils::FOLDER : Utils::FILE,
            .date = Manager::formatEpochSeconds(entry.lastModified().toSecsSinceEpoch()),
            .size = Manager::formatSize(entry.size())};
}

Children childrenOf(const QString& path) {
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    const QDir folder(path);
    QList<LocalChildType> rows;
    const auto addWayUp = [&] {
        rows << toLocalRow(QFileInfo(folder.absolutePath()), 0);
        rows.last().name = wayUp;
        rows.last().path = QFileInfo(folder.absolutePath()).path();
    };
    const auto addAll = [&](QDir::Filters kind, int idx) {
        for (const QFileInfo& entry : folder.entryInfoList(kind, QDir::Name | QDir::IgnoreCase))
            rows << toLocalRow(entry, idx++);
    };
    if (!folder.isReadable())
        LOG_INFO("The folder [{}] does not exist or is not readable.", path.toStdString());
    if (!folder.isRoot())
        addWayUp();
    addAll(QDir::Dirs | QDir::NoDotAndDotDot, static_cast<int>(rows.size()));
    addAll(QDir::Files, 0);
    if (rows.isEmpty()) {
        LOG_INFO("The folder [{}] is empty.", path.toStdString());
        addWayUp();
    }
    return rows;
}

} // namespace

LocalDisk::LocalDisk(CloudManager& manager) : manager(manager) {
    connect(&deviceTimer, &QTimer::timeout, this, &LocalDisk::readDrives);
}

void LocalDisk::startTimer() {
    deviceTimer.start(deviceInterval);
}

void LocalDisk::readDrives() {
    if (std::exchange(isReadingDrives, true))
        return;
    runInBackground(this, mountedDrives, [this](const Drives& drives) {
        isReadingDrives = false;
        const Drives before = std::exchange(localDrives, drives);
        if (!std::ranges::equal(before, drives, {}, &LocalDriveType::path, &LocalDriveType::path))
            emit manager.reloadDevices();
    });
}

void LocalDisk::readFolder(const QString& path) {
    runInBackground(this, std::bind_front(childrenOf, path),
                    [this, listing = ++latestListing](const Children& rows) {
                        if (listing != latestListing)
                            return;
                        if (rows) {
                            localChildren = *rows;
                            emit manager.localChildrenLoaded();
                        } else {
                            readDrives();
                            emit manager.reloadDevices();
                        }
                    });
}

QVariantMap LocalDisk::page(const QString& search, int page, bool atTop) const {
    const QString wanted = search.normalized(QString::NormalizationForm_C);
    std::vector<const LocalChildType*> matching;
    for (const LocalChildType& row : localChildren) {
        if (!(atTop && row.name == wayUp) &&
            row.name.normalized(QString::NormalizationForm_C).contains(wanted, Qt::CaseInsensitive))
            matching.push_back(&row);
    }
    return pageOfRows(static_cast<int>(matching.size()), page,
                      [&](int index) { return QVariant::fromValue(*matching[index]); });
}

LocalChildType LocalDisk::folderRow(const QString& path) {
    const QFileInfo folder(QDir::cleanPath(path));
    return folder.isDir() ? toLocalRow(folder, 0) : LocalChildType();
}

void LocalDisk::authorize(const QString& pathToAuth, const QString& selectedPath, bool check) {
    if (check && pathToAuth != selectedPath && pathToAuth != "/")
        return emit manager.authorizeMismatch(pathToAuth, selectedPath);
    const QStringList keys = Manager::settings().allKeys();
    const auto known = std::ranges::find_if(keys, [&](const QString& key) {
        return key.startsWith(setting::authorizeLocalPrefix) && Manager::getSetting(key) == pathToAuth;
    });
    Manager::setSetting(known != keys.end() ? *known : keyForPath(setting::authorizeLocalPrefix, pathToAuth),
                        selectedPath);
    emit manager.sendMessage(CloudManager::tr("Local path authorized successfully"));
    emit manager.authorizeFinished(selectedPath);
}
