#include "sync/synced_folder.h"

#include "cloud/cloud_manager.h"
#include "corvane/log.h"
#include "sync/event_replay.h"
#include "sync/folder_upload.h"
#include "sync/hash_calculator.h"

#include <QDir>

using platform::FileChange;
using platform::FolderWatcher;

namespace {

/// How long a run of deletions may hold the queue up.
constexpr int mostHeldTicks = 60;

} // namespace

SyncedFolder::SyncedFolder(CloudManager& manager, QString path) : manager(manager), path(std::move(path)) {}

SyncedFolder::~SyncedFolder() {
    HashCalculator::stopRunning(path);
    if (uploading)
        uploading->abandon();
}

void SyncedFolder::upload(quint64 parent) {
    wantedUpload = WantedUpload{.parent = parent};
    check();
}

void SyncedFolder::check() {
    wantsWatch = true;
    dropEvents();
    advance();
}

void SyncedFolder::takeHash(const QByteArray& hash, bool resync, bool saveHash) {
    if (hash == SyncRegistry::hashOf(path) || wantsWatch || !isIntact())
        return;
    if (!resync) {
        if (saveHash && !hasChanged)
            SyncRegistry::storeHash(path, hash);
    } else if (QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // More likely a folder that was lost and made again than the wish for an empty copy.
        LOG_WARN("The cloud copy of {} is kept, since the folder is empty", path.toStdString());
    } else if (!uploading) {
        wantedUpload = WantedUpload{.hash = saveHash ? hash : QByteArray()};
        advance();
    }
}

void SyncedFolder::queue(const FileChange& change) {
    distrustHash();
    sawDeletion |= change.action == FileChange::Delete;
    if (change.action == FileChange::Delete || change.action == FileChange::Moved)
        awaitingUpload.clear();
    else if (!awaitingUpload.insert(change.path).second)
        return;
    events.push_back({change});
    manager.sync.announceEvents();
}

void SyncedFolder::tick() {
    // A folder that is deleted as a whole loses its entries first, and those must stay in the cloud.
    if (std::exchange(sawDeletion, false) && ++heldTicks < mostHeldTicks)
        return;
    heldTicks = 0;
    releasedEvents = events.size();
    advance();
}

bool SyncedFolder::isBusy() const {
    return replay || uploading || isStarting;
}

void SyncedFolder::advance() {
    if (isBusy())
        return;
    if (wantsWatch)
        watch();
    else if (wantedUpload)
        startUpload();
    else if (releasedEvents > 0)
        startReplay();
}

void SyncedFolder::watch() {
    wantsWatch = false;
    hasChanged = false;
    isStarting = true;
    dropEvents();
    HashCalculator::stopRunning(path);
    watcher = std::make_unique<FolderWatcher>(path.toStdString());
    connect(watcher.get(), &FolderWatcher::ready, this, &SyncedFolder::onWatching);
    connect(watcher.get(), &FolderWatcher::changed, this, &SyncedFolder::queue);
    // Queued, since both end the watcher that is reporting.
    connect(watcher.get(), &FolderWatcher::lost, this, &SyncedFolder::stopWatching, Qt::QueuedConnection);
    connect(
        watcher.get(), &FolderWatcher::overflowed, this,
        [this] {
            distrustHash();
            check();
        },
        Qt::QueuedConnection);
}

void SyncedFolder::onWatching() {
    isStarting = false;
    if (!wantedUpload)
        manager.calculateHash(path, true);
    QMetaObject::invokeMethod(this, &SyncedFolder::advance, Qt::QueuedConnection);
}

/// Until the next check, which finds the folder again or drops it.
void SyncedFolder::stopWatching() {
    if (isStarting)
        return;
    replay.reset();
    watcher.reset();
    dropEvents();
    advance();
}

void SyncedFolder::dropEvents() {
    events.resize(replay ? 1 : 0);
    releasedEvents = events.size();
    awaitingUpload.clear();
    manager.sync.announceEvents();
}

/// The folder may come back to the stored hash when its cloud copy does not, and hidden files do not count.
void SyncedFolder::distrustHash() {
    if (!std::exchange(hasChanged, true))
        SyncRegistry::removeHash(path);
}

void SyncedFolder::startReplay() {
    const FileChange& change = events.front().change;
    awaitingUpload.erase(change.path);
    replay = std::make_unique<EventReplay>(manager, *watcher, path.toStdString(),
                                           manager.sync.registry.handleOf(path));
    connect(replay.get(), &EventReplay::finished, this, &SyncedFolder::endReplay);
    replay->start(change);
}

void SyncedFolder::endReplay(bool succeeded, const std::vector<std::filesystem::path>& surplus) {
    replay.release()->deleteLater();
    const FileChange change = events.front().change;
    events.pop_front();
    --releasedEvents;
    if (succeeded) {
        for (const auto& entry : surplus)
            events.push_back({{FileChange::Delete, entry}, true});
    } else {
        // A move into a folder that was not watched yet looks like an upload followed by a deletion.
        std::error_code error;
        const bool lacksUpload = change.action != FileChange::Delete &&
                                 std::filesystem::exists(path.toStdString() / change.path, error);
        std::erase_if(events, [=](const Event& event) {
            return event.isInferred || (lacksUpload && event.change.action == FileChange::Delete);
        });
        releasedEvents = std::min(releasedEvents, events.size());
    }
    manager.sync.announceEvents();
    advance();
}

void SyncedFolder::startUpload() {
    const WantedUpload wanted = *std::exchange(wantedUpload, std::nullopt);
    if (!wanted.hash.isEmpty())
        emit manager.sendMessage(CloudManager::tr("Starting sync..."));
    SyncRegistry::removeHash(path);
    uploading = new FolderUpload(manager, path);
    connect(uploading, &FolderUpload::finished, this,
            [this, hash = wanted.hash](bool complete) { endUpload(hash, complete); });
    uploading->start(wanted.parent);
}

void SyncedFolder::endUpload(const QByteArray& hash, bool complete) {
    uploading = nullptr;
    if (!manager.sync.registry.handleOf(path))
        return emit givenUp();
    if (complete) {
        emit manager.sendMessage(CloudManager::tr("Nodes uploaded successfully"));
        hash.isEmpty() ? manager.calculateHash(path) : takeHash(hash, false, true);
    }
    advance();
}
