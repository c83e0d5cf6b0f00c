#pragma once

#include "shell/sdk_calls.h"

#include <QFileSystemWatcher>
#include <QTimer>

class CloudManager;

namespace corvane {
class Corvane;
}

/// Cloud files that are open in the user's own programs: each has a watched local copy, and once a minute one
/// changed copy is uploaded as a new version.
class FileEditing : public QObject {
    Q_OBJECT

public:
    explicit FileEditing(CloudManager& manager);

    void startTimer();

    /// Forgets the copies of a user who has left.
    void clear();

    /// With `check`, only has the page ask the user. `tag` is an upload of the copy to cancel, or 0.
    void edit(corvane::Handle file, bool check, int tag);

    void onFileChanged(const QString& path);
    void uploadNext();

    QStringList pendingNames() const;
    QString getNextDate() const { return nextEditEventDate; }

private:
    /// Where a copy came from, and goes back to.
    struct Origin {
        corvane::Corvane* sdk = nullptr;
        corvane::NodePtr file;
    };

    void ask(const QString& path, const Origin& origin);
    void download(const QString& path, const Origin& origin);
    void findReplacedCopies();
    void findUpload(corvane::Corvane* sdk, const QString& path, std::function<void(int tag)> found);
    void cancelUpload(corvane::Corvane* sdk, int tag, std::function<void()> next);
    void upload(const QString& path, const Origin& origin);
    void announceNextDate();

    CloudManager& manager;
    QFileSystemWatcher editWatcher;
    QTimer editTimer;
    std::map<QString, Origin> editedFiles;
    std::map<QString, Origin> pendingEdits;
    QString nextEditEventDate;
};
