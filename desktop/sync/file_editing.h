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

    /// Before a sign-out: uploads every copy that differs from its cloud file, and removes the copies whose
    /// content the cloud is known to hold. A copy that is left holds changes that may be nowhere else. Then
    /// runs `done`, once.
    void saveBeforeSignOut(std::function<void()> done);

    /// Before a secret space is closed or deleted: saves the copies of its files as a sign-out does and
    /// removes them all, moving a copy that could not be uploaded among the user's documents. Then runs
    /// `done`, once.
    void saveBeforeClosing(corvane::Handle space, std::function<void()> done);

    QStringList pendingNames() const;
    QString getNextDate() const { return nextEditEventDate; }

private:
    /// Where a copy came from, and goes back to.
    struct Origin {
        corvane::Corvane* sdk = nullptr;
        corvane::NodePtr file;
    };

    /// The copies that a sign-out or a closing space waits for.
    struct CopySave {
        qsizetype pending;
        std::function<void(const QStringList& unsaved)> done;
        QStringList unsaved = {};
    };

    void ask(const QString& path, const Origin& origin);
    void download(const QString& path, const Origin& origin);
    void findReplacedCopies();
    /// `unknown` runs, if given, when the transfers could not be listed.
    void findUpload(corvane::Corvane* sdk, const QString& path, std::function<void(int tag)> found,
                    std::function<void()> unknown = {});
    void cancelUpload(corvane::Corvane* sdk, int tag, std::function<void()> next);
    void upload(const QString& path, const Origin& origin, std::function<void(bool uploaded)> then = {});
    /// Cancels an upload of the copy that is still running, then uploads it afresh.
    void uploadInPlaceOfRunning(const QString& path, const Origin& origin,
                                std::function<void(bool uploaded)> then = {});
    void saveCopies(const QStringList& copies, std::function<void(const QStringList& unsaved)> done);
    void saveCopy(const QString& path, const std::shared_ptr<CopySave>& save);
    void findCopiesIn(uint64_t filesystem, std::function<void(const QStringList& copies)> found);
    void closeCopies(const QStringList& copies, std::function<void()> done);
    /// Moves the unsaved copies among the documents, and removes the folders that the copies leave empty.
    void keepUnsaved(const QStringList& copies, const QStringList& unsaved);
    void saveAgainstCloud(const QString& path, const Origin& origin, const Action& versions,
                          std::function<void(bool saved)> finish);
    void announceNextDate();

    CloudManager& manager;
    QFileSystemWatcher editWatcher;
    QTimer editTimer;
    std::map<QString, Origin> editedFiles;
    std::map<QString, Origin> pendingEdits;
    QString nextEditEventDate;
};
