#include "sync/folder_sync.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "sync/hash_calculator.h"

#include <QDir>
#include <QThreadPool>

using namespace std::chrono_literals;
using corvane::Handle;
using platform::FileChange;

namespace {

constexpr auto tickInterval = 1s;
constexpr auto announcementDelay = 200ms;
constexpr int idleTicksToCleanResync = 1800;

QString describe(const FileChange& change) {
    const QString name = toQString(change.path.filename().native());
    switch (change.action) {
    case FileChange::Delete: return CloudManager::tr("Delete: ") + name;
    case FileChange::Moved: return CloudManager::tr("Rename: ") + name;
    default: return CloudManager::tr("Add: ") + name;
    }
}

} // namespace

FolderSync::FolderSync(CloudManager& manager) : manager(manager) {
    connect(&tickTimer, &QTimer::timeout, this, &FolderSync::tick);
    announcement.setSingleShot(true);
    connect(&announcement, &QTimer::timeout, &manager, &CloudManager::syncEventsChanged);
}

void FolderSync::start() {
    stop();
    cleanResync();
    tickTimer.start(tickInterval);
}

void FolderSync::stop() {
    tickTimer.stop();
    folders.clear();
    registry = {};
    announceEvents();
}

void FolderSync::add(const QString& path, Handle parent) {
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
        return emit manager.sendError(Manager::tr("The local element cannot be read"));
    if (SyncRegistry::isDiskAway(path))
        return pause(path);
    emit manager.sendMessage(CloudManager::tr("Starting sync..."));
    findOrAdd(path).upload(parent);
    emit manager.syncChanged();
}

void FolderSync::remove(const QString& path) {
    const Handle folder = registry.handleOf(path);
    if (!folder)
        return emit manager.sendError(CloudManager::tr("Unsync error: Invalid id"));
    clearFlag(folder, [this, path] { forget(path); });
}

void FolderSync::removeAllIn(const QString& path) {
    std::erase_if(folders, [&](const auto& folder) { return folder.first.startsWith(path); });
    for (const QString& synced : SyncRegistry::paths()) {
        if (!synced.startsWith(path))
            continue;
        clearFlag(registry.handleOf(synced), [] {});
        forget(synced);
    }
}

/// The service can only invert the flag, so it is read first, and by one caller at a time.
void FolderSync::clearFlag(Handle folder, const std::function<void()>& done) {
    if (!clearingFlags.insert(folder).second)
        return;
    const auto conclude = [=, this](const Action& action) {
        clearingFlags.erase(folder);
        if (failed(action) && !action->getError().is(corvane::Error::NotFound))
            return manager.showActionError(action);
        done();
        emit manager.sendMessage(CloudManager::tr("Folder unsynchronized successfully"));
        emit manager.reloadChildren(manager.getCurrentNode().handle);
    };
    Manager::getSdk()->getNode(folder, manager.onFinish([=, this](const Action& found) {
        if (failed(found) || !found->getNode()->isSynced())
            return conclude(found);
        Manager::getSdk()->manageFolderSync(folder, manager.onFinish(conclude));
    }));
}

void FolderSync::forget(const QString& path) {
    folders.erase(path);
    registry.remove(path);
    announceEvents();
    emit manager.syncChanged();
}

/// Until a clean resync finds the disk mounted again.
void FolderSync::pause(const QString& path) {
    folders.erase(path);
    emit manager.sendError(
        CloudManager::tr("The folder %1 is not being synchronized because one of its disks is not mounted")
            .arg(QDir(path).dirName()));
}

void FolderSync::tick() {
    for (const auto& [path, folder] : folders)
        folder->tick();
    const bool idle =
        std::ranges::all_of(folders, [](const auto& folder) { return folder.second->isIdle(); });
    idleTicks = idle ? idleTicks + 1 : 0;
    if (idleTicks == idleTicksToCleanResync)
        cleanResync();
    if (idle)
        announceEvents();
}

void FolderSync::cleanResync() {
    idleTicks = 0;
    registry.load();
    for (const QString& path : SyncRegistry::paths()) {
        if (!registry.handleOf(path) || !QFileInfo(path).isDir())
            forget(path);
        else if (SyncRegistry::isDiskAway(path))
            pause(path);
        else
            findOrAdd(path).check();
    }
    announceEvents();
}

void FolderSync::calculateHash(const QString& path, bool resync, bool saveHash, bool overwrite) {
    if (!QFileInfo(path).isDir())
        return;
    auto* calculator = new HashCalculator(path, resync, saveHash, overwrite);
    connect(calculator, &HashCalculator::hashCalculated, &manager, &CloudManager::onHashCalculated);
    QThreadPool::globalInstance()->start(calculator);
}

void FolderSync::takeHash(const QString& path, const QByteArray& hash, bool resync, bool saveHash) {
    if (SyncedFolder* folder = find(path); folder && !hash.isEmpty())
        folder->takeHash(hash, resync, saveHash);
}

void FolderSync::queue(Handle handle, const QString& path, int action, const QString& oldPath) {
    const QString root = registry.pathOf(handle);
    const auto relative = [&](const QString& full) {
        const QString clean = QDir::cleanPath(full);
        return clean.startsWith(root) ? clean.sliced(root.size()).toStdString() : std::string();
    };
    const FileChange change{FileChange::Action(action), relative(path), relative(oldPath)};
    const bool isValid = action >= FileChange::Add && action <= FileChange::Moved && !change.path.empty() &&
                         (action != FileChange::Moved || !change.oldPath.empty());
    if (isValid && isIntact(root))
        find(root)->queue(change);
}

bool FolderSync::isIntact(const QString& path) const {
    const SyncedFolder* folder = find(path);
    return folder && folder->isIntact();
}

QStringList FolderSync::describeEvents() const {
    QStringList lines;
    for (const auto& [path, folder] : folders) {
        for (const SyncedFolder::Event& event : folder->getEvents())
            lines << describe(event.change);
    }
    return lines;
}

QString FolderSync::timeToCleanResync() const {
    return Manager::formatDuration(idleTicksToCleanResync - idleTicks);
}

void FolderSync::announceEvents() {
    if (!announcement.isActive())
        announcement.start(announcementDelay);
}

SyncedFolder* FolderSync::find(const QString& path) const {
    const auto folder = folders.find(path);
    return folder == folders.end() ? nullptr : folder->second.get();
}

SyncedFolder& FolderSync::findOrAdd(const QString& path) {
    auto& folder = folders[path];
    if (!folder) {
        folder = std::make_unique<SyncedFolder>(manager, path);
        connect(folder.get(), &SyncedFolder::givenUp, this,
                [this, path] { folders.extract(path).mapped().release()->deleteLater(); });
    }
    return *folder;
}
