#pragma once

#include "sync/sync_registry.h"
#include "sync/synced_folder.h"

#include <QTimer>

/// One-way synchronisation of local folders into the drive: which folders there are, the tick that moves
/// their queues, and the clean resync. Paths of folders end in a separator.
class FolderSync : public QObject {
    Q_OBJECT

public:
    explicit FolderSync(CloudManager& manager);

    /// Takes up the registered folders, in place of whatever ran before.
    void start();
    void stop();

    void add(const QString& path, corvane::Handle parent = 0);

    /// The cloud copy stays. If its flag cannot be cleared, the folder stays synchronised.
    void remove(const QString& path);

    /// Ends at once the synchronisation of every folder at or below a path that is about to be deleted.
    void removeAllIn(const QString& path);

    void tick();
    void cleanResync();
    void calculateHash(const QString& path, bool resync, bool saveHash, bool overwrite);
    void takeHash(const QString& path, const QByteArray& hash, bool resync, bool saveHash);

    /// Queues a change to a synchronised folder, given by full paths.
    void queue(corvane::Handle folder, const QString& path, int action, const QString& oldPath);

    bool isIntact(const QString& path) const;
    QStringList describeEvents() const;
    QString timeToCleanResync() const;

    /// Emits `syncEventsChanged` soon, once for any number of calls.
    void announceEvents();

    SyncRegistry registry;

private:
    SyncedFolder* find(const QString& path) const;
    SyncedFolder& findOrAdd(const QString& path);
    void forget(const QString& path);
    void pause(const QString& path);
    void clearFlag(corvane::Handle folder, const std::function<void()>& done);

    CloudManager& manager;
    std::map<QString, std::unique_ptr<SyncedFolder>> folders;
    std::set<corvane::Handle> clearingFlags;
    QTimer tickTimer;
    QTimer announcement;
    int idleTicks = 0;
};
