#pragma once

#include "sync/sync_rows.h"

#include <QTimer>
#include <QVariantMap>

class CloudManager;

/// What the local panel shows: the mounted volumes and one folder. Both are read off the GUI thread, since a
/// disk may be slow or away.
class LocalDisk : public QObject {
    Q_OBJECT

public:
    explicit LocalDisk(CloudManager& manager);

    void startTimer();

    /// Emits `reloadDevices` if the volumes turn out to have changed.
    void readDrives();

    /// Emits `localChildrenLoaded`, or `reloadDevices` if the folder is gone. The latest call wins.
    void readFolder(const QString& path);

    /// As `CloudManager::getChildrenPage`. At the top of a drive the way up is left out.
    QVariantMap page(const QString& search, int page, bool atTop) const;

    static LocalChildType folderRow(const QString& path);
    void authorize(const QString& pathToAuth, const QString& selectedPath, bool check);

    QList<LocalDriveType> localDrives;
    QList<LocalChildType> localChildren;

private:
    CloudManager& manager;
    QTimer deviceTimer;
    bool isReadingDrives = false;
    int latestListing = 0;
};
