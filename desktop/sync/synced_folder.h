#pragma once

#include "platform/folder_watcher.h"

#include <QPointer>

#include <deque>
#include <set>

class CloudManager;
class EventReplay;
class FolderUpload;

/// The work on one synchronised folder: its watcher, its queue of changes, and the one replay or whole upload
/// that is under way. Destroying it stops all that, and leaves the registry alone.
class SyncedFolder : public QObject {
    Q_OBJECT

public:
    struct Event {
        platform::FileChange change;
        bool isInferred = false; ///< A deletion that no watcher saw, and that relies on earlier uploads.
    };

    SyncedFolder(CloudManager& manager, QString path);
    ~SyncedFolder() override;

    /// Watches afresh, then uploads the whole folder into `parent`, which is 0 for the root of the drive.
    void upload(quint64 parent);

    /// Drops the waiting changes, watches afresh, and has the folder's hash compared.
    void check();
    void takeHash(const QByteArray& hash, bool resync, bool saveHash);

    void queue(const platform::FileChange& change);

    /// Once a second: lets the changes that have come since go ahead.
    void tick();

    /// The first may be under way.
    const std::deque<Event>& getEvents() const { return events; }
    bool isIdle() const { return events.empty() && !isBusy(); }
    bool isIntact() const { return watcher && watcher->isIntact(); }

signals:
    /// A first upload has left no cloud folder to keep up to date.
    void givenUp();

private:
    bool isBusy() const;
    void advance();
    void watch();
    void onWatching();
    void stopWatching();
    void dropEvents();
    void distrustHash();
    void startReplay();
    void endReplay(bool succeeded, const std::vector<std::filesystem::path>& surplus);
    void startUpload();
    void endUpload(const QByteArray& hash, bool complete);

    struct WantedUpload {
        quint64 parent = 0;
        QByteArray hash; ///< Of the folder before the upload, if it is known.
    };

    CloudManager& manager;
    const QString path;
    std::unique_ptr<platform::FolderWatcher> watcher;
    std::unique_ptr<EventReplay> replay;
    QPointer<FolderUpload> uploading;
    std::optional<WantedUpload> wantedUpload;
    bool wantsWatch = false;
    bool isStarting = false; ///< The watcher is not ready yet.
    bool hasChanged = false; ///< Since the watcher started.

    std::deque<Event> events;
    std::set<std::filesystem::path> awaitingUpload; ///< Needs no second event.
    std::size_t releasedEvents = 0;
    bool sawDeletion = false;
    int heldTicks = 0;
};
