#pragma once

#include "corvane/types.h"

#include <QMap>
#include <QStringList>

/// A settings key for a path, whose separators would otherwise make it a group of keys.
QString keyForPath(const QString& prefix, const QString& path);

/// Which local folders are synchronised into which cloud folders, as the settings store it. Paths end in a
/// separator, and the handle 0 stands for none.
class SyncRegistry {
public:
    void load();

    static QStringList paths();
    QString pathOf(corvane::Handle folder) const { return syncMap.value(folder); }
    corvane::Handle handleOf(const QString& path) const { return syncMap.key(path); }

    /// The innermost synchronised folder that is, or holds, the path.
    corvane::Handle handleAround(const QString& path) const;

    /// Takes the place of the cloud folder that the path had before.
    void add(const QString& path, corvane::Handle folder);
    void remove(const QString& path);

    /// Remembers the disk that holds the folder and those mounted below it, beside the ones known already.
    static void noteDisks(const QString& path);

    /// Whether one of those disks is unmounted. What then lies at the path is not the whole folder.
    static bool isDiskAway(const QString& path);

    /// The latest exchange of a cloud copy for its complete replacement, stored before it begins.
    struct Swap {
        corvane::Handle oldCopy = 0;
        corvane::Handle newCopy = 0;
    };
    static Swap swapOf(const QString& path);
    static void storeSwap(const QString& path, Swap swap);

    /// The hash of the local folder, stored only while the cloud copy is known to match it.
    static QByteArray hashOf(const QString& path);
    static void storeHash(const QString& path, const QByteArray& hash);
    static void removeHash(const QString& path);

private:
    void removeHandle(corvane::Handle folder);

    QMap<corvane::Handle, QString> syncMap;
};
