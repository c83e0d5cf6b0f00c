#pragma once

#include <QCryptographicHash>
#include <QObject>
#include <QRunnable>

#include <atomic>

/// One digest over a folder's path and the names and contents of all that is below it, hidden entries aside.
/// It tells whether anything changed while nobody was watching. Runs on a thread pool, which deletes it.
class HashCalculator : public QObject, public QRunnable {
    Q_OBJECT

public:
    /// `resync` and `saveHash` are only passed on. With `overwrite` this stops a running calculation of the
    /// same path; without, it gives way to that and emits nothing.
    HashCalculator(QString path, bool resync, bool saveHash, bool overwrite);
    ~HashCalculator() override;

    void run() override;
    void stop() { stopped = true; }

    /// Stops whatever calculation of that path is running.
    static void stopRunning(const QString& path);

    /// Empty if the folder does not exist or the calculation was stopped.
    QByteArray hashFolder(const QString& folder);

    QString getPath() const { return path; }
    void setPath(const QString& folder) { path = folder; }
    QByteArray getHash() const { return hash; }

signals:
    /// On the pool's thread.
    void hashCalculated(QString path, QByteArray hash, bool resync, bool saveHash);

private:
    bool enterRegistry();
    void addFile(QCryptographicHash& digest, const QString& file) const;

    QString path;
    QByteArray hash;
    std::atomic<bool> stopped = false;
    bool resync;
    bool saveHash;
    bool overwrite;
    QStringList ancestors; ///< The real paths of the folders being walked, which show a loop of links.
};
