#include "sync/file_editing.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "corvane/file_names.h"
#include "platform/private_folders.h"
#include "sync/kept_edits.h"
#include "sync/same_content.h"

#include <QDateTime>
#include <QDir>

using corvane::Corvane;

namespace {

constexpr std::chrono::seconds uploadInterval{60};
constexpr uint64_t largestFile = 500ULL << 20;

QString copyPathOf(const corvane::NodeData& file) {
    return platform::editedFilesFolder() + '/' + toDecimal(file.getParentHandle()) + '/' +
           toQString(corvane::toLocalName(file.getName()));
}

} // namespace

FileEditing::FileEditing(CloudManager& manager) : manager(manager) {
    connect(&editWatcher, &QFileSystemWatcher::fileChanged, this, &FileEditing::onFileChanged);
    connect(&editWatcher, &QFileSystemWatcher::directoryChanged, this, &FileEditing::findReplacedCopies);
    connect(&editTimer, &QTimer::timeout, this, &FileEditing::uploadNext);
}

void FileEditing::startTimer() {
    if (editTimer.isActive())
        return;
    editTimer.start(uploadInterval);
    announceNextDate();
}

void FileEditing::clear() {
    for (const QString& path : editWatcher.files() + editWatcher.directories())
        editWatcher.removePath(path);
    editedFiles.clear();
    pendingEdits.clear();
    emit manager.nextEditEventsChanged();
}

void FileEditing::edit(corvane::Handle handle, bool check, int tag) {
    Corvane* sdk = manager.activeSdk();
    const auto onFound = [=, this](const Action& found) {
        const Origin origin{sdk, found->getNode()};
        if (!origin.file->isFile())
            return;
        if (origin.file->getSize() > largestFile)
            return emit manager.sendError(
                CloudManager::tr("Synchronized editing is only allowed for files up to 500Mb"));
        const QString path = copyPathOf(*origin.file);
        check ? ask(path, origin) : download(path, origin);
    };
    cancelUpload(sdk, tag, [=, this] { sdk->getNode(handle, manager.orShowError(onFound)); });
}

void FileEditing::ask(const QString& path, const Origin& origin) {
    const QString handle = toDecimal(origin.file->getHandle());
    if (pendingEdits.contains(path))
        return emit manager.overwriteFile(handle);
    const auto answer = [this, handle](bool losesNothing) {
        losesNothing ? emit manager.startEditFile(handle) : emit manager.overwriteFile(handle);
    };
    findUpload(origin.sdk, path, [=, this](int tag) {
        if (tag)
            emit manager.overwriteFile(handle, tag);
        else if (QFile::exists(path)) // Its upload may have failed, or the program may have ended before it.
            compareContent(*origin.sdk, *origin.file, path.toStdString(), this, answer);
        else
            answer(true);
    });
}

void FileEditing::download(const QString& path, const Origin& origin) {
    emit manager.sendMessage(
        CloudManager::tr("The file will open when it has finished downloading. Your changes "
                         "will be synchronized once every minute."));
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    // The download replaces the copy in one step, which is no edit.
    const bool wasEdited = editedFiles.erase(path) > 0;
    editWatcher.removePath(path);
    pendingEdits.erase(path);
    emit manager.nextEditEventsChanged();

    const auto onDownloaded = [=, this](const Action& downloaded) {
        if (wasEdited || !failed(downloaded)) {
            editedFiles[path] = origin;
            editWatcher.addPaths({path, folder});
        }
        failed(downloaded) ? manager.showActionError(downloaded) : manager.openLocalPath(path);
    };
    origin.sdk->download(origin.file->getHandle(), path.toStdString(), manager.onFinish(onDownloaded));
}

void FileEditing::onFileChanged(const QString& path) {
    const auto edited = editedFiles.find(path);
    // Many editors save by putting a new file in the copy's place, which the old watch does not see.
    editWatcher.removePath(path);
    if (edited == editedFiles.end() || !QFile::exists(path))
        return;
    editWatcher.addPath(path);
    pendingEdits.insert_or_assign(path, edited->second);
    emit manager.nextEditEventsChanged();
}

/// A copy may be absent for a moment while it is saved.
void FileEditing::findReplacedCopies() {
    const QStringList watched = editWatcher.files();
    for (const auto& [path, origin] : editedFiles) {
        if (!watched.contains(path))
            onFileChanged(path);
    }
}

void FileEditing::uploadNext() {
    if (!pendingEdits.empty()) {
        const std::pair<QString, Origin> edit = *pendingEdits.begin();
        pendingEdits.erase(pendingEdits.begin());
        uploadInPlaceOfRunning(edit.first, edit.second);
    }
    announceNextDate();
}

void FileEditing::findUpload(Corvane* sdk, const QString& path, std::function<void(int)> found,
                             std::function<void()> unknown) {
    const auto onListed = [this, file = path.toStdString(), found = std::move(found),
                           unknown = std::move(unknown)](const Action& listed) {
        if (failed(listed)) {
            manager.showActionError(listed);
            return unknown ? unknown() : void();
        }
        const auto uploads = listed->getActions();
        const auto running = std::ranges::find(*uploads, file, &corvane::ActionData::getNameString);
        found(running == uploads->end() ? 0 : (*running)->getId());
    };
    sdk->getUnfinishedTransfersOfDirection(corvane::TransferDirection::Upload, manager.onFinish(onListed));
}

void FileEditing::cancelUpload(Corvane* sdk, int tag, std::function<void()> next) {
    if (!tag)
        return next();
    // It fails only if the upload has ended meanwhile.
    sdk->cancelTransfer(tag, manager.onFinish([sdk, tag, next = std::move(next)](const Action&) {
        sdk->clearFinishedTransfer(tag);
        next();
    }));
}

void FileEditing::upload(const QString& path, const Origin& origin, std::function<void(bool)> then) {
    const std::string name = origin.file->getName();
    const auto onUploaded = [this, name, then = std::move(then)](const Action& uploaded) {
        if (failed(uploaded) && !uploaded->getError().is(corvane::Error::Cancelled)) {
            manager.showActionError(uploaded);
            emit manager.sendError(
                CloudManager::tr("The changes to %1 could not be uploaded").arg(toQString(name)));
        }
        emit manager.nextEditEventsChanged();
        if (then)
            then(!failed(uploaded));
    };
    origin.sdk->uploadWithName(path.toStdString(), origin.file->getParentHandle(), name,
                               manager.onFinish(onUploaded));
}

void FileEditing::saveBeforeSignOut(std::function<void()> done) {
    // A tick would cancel the upload that this starts.
    editTimer.stop();
    pendingEdits.clear();
    emit manager.nextEditEventsChanged();
    saveCopies(kept_edits::all(), [done = std::move(done)](const QStringList&) { done(); });
}

void FileEditing::saveBeforeClosing(corvane::Handle space, std::function<void()> done) {
    const auto onFound = [this, done = std::move(done)](const Action& found) {
        if (failed(found))
            return done();
        findCopiesIn(found->getNode()->getFilesystem(),
                     [this, done](const QStringList& copies) { closeCopies(copies, done); });
    };
    Manager::getSdk()->getNode(space, manager.onFinish(onFound));
}

void FileEditing::closeCopies(const QStringList& copies, std::function<void()> done) {
    saveCopies(copies, [this, copies, done = std::move(done)](const QStringList& unsaved) {
        keepUnsaved(copies, unsaved);
        done();
    });
    // Once the saves know where each copy came from. A tick would cancel their uploads.
    for (const QString& copy : copies) {
        editWatcher.removePath(copy);
        editedFiles.erase(copy);
        pendingEdits.erase(copy);
    }
    emit manager.nextEditEventsChanged();
}

/// A copy's folder is named after the cloud folder of its file, which is in the same filesystem.
void FileEditing::findCopiesIn(uint64_t filesystem, std::function<void(const QStringList&)> found) {
    struct Search {
        qsizetype pending;
        std::function<void(const QStringList&)> found;
        QStringList inside = {};
    };
    const QStringList copies = kept_edits::all();
    if (copies.isEmpty())
        return found({});
    const auto search = std::make_shared<Search>(Search{copies.size(), std::move(found)});
    const auto checked = [search](const QString& copy, bool inside) {
        if (inside)
            search->inside << copy;
        if (--search->pending == 0)
            search->found(search->inside);
    };
    for (const QString& copy : copies) {
        const auto folder = parseHandle(QFileInfo(copy).dir().dirName());
        if (!folder) {
            checked(copy, false);
            continue;
        }
        Manager::getSdk()->getNode(*folder, manager.onFinish([=](const Action& node) {
            checked(copy, !failed(node) && node->getNode()->getFilesystem() == filesystem);
        }));
    }
}

void FileEditing::keepUnsaved(const QStringList& copies, const QStringList& unsaved) {
    const kept_edits::Outcome kept = kept_edits::moveToDocuments(unsaved);
    if (!kept.folder.isEmpty())
        emit manager.sendError(
            CloudManager::tr("The changes that could not be uploaded are kept in %1").arg(kept.folder));
    for (const QString& copy : copies) {
        const QString folder = QFileInfo(copy).path();
        if (QDir().rmdir(folder))
            editWatcher.removePath(folder);
    }
}

void FileEditing::saveCopies(const QStringList& copies, std::function<void(const QStringList&)> done) {
    if (copies.isEmpty())
        return done({});
    const auto save = std::make_shared<CopySave>(CopySave{copies.size(), std::move(done)});
    for (const QString& copy : copies)
        saveCopy(copy, save);
}

void FileEditing::saveCopy(const QString& path, const std::shared_ptr<CopySave>& save) {
    const auto finish = [path, save](bool saved) {
        if (saved)
            QFile::remove(path);
        else
            save->unsaved << path;
        if (--save->pending == 0)
            save->done(save->unsaved);
    };
    const auto edited = editedFiles.find(path);
    // A copy of an earlier session or run is known by its name and its folder's, which is the cloud folder's.
    const Origin origin =
        edited != editedFiles.end() ? edited->second : Origin{manager.getSdk().get(), nullptr};
    const auto parent = origin.file ? std::optional(origin.file->getParentHandle())
                                    : parseHandle(QFileInfo(path).dir().dirName());
    if (!parent)
        return finish(false);
    origin.sdk->getSortedChildrenMode1(*parent, corvane::SortOrder::CreationTime,
                                       manager.onFinish([=, this](const Action& versions) {
                                           saveAgainstCloud(path, origin, versions, finish);
                                       }));
}

/// Uploads the copy, unless the newest version of its file holds the same.
void FileEditing::saveAgainstCloud(const QString& path, const Origin& origin, const Action& versions,
                                   std::function<void(bool)> finish) {
    if (failed(versions))
        return finish(false);
    const std::string localName = QFileInfo(path).fileName().toStdString();
    corvane::NodePtr newest;
    for (const corvane::NodePtr& version : *versions->getNodes()) {
        if (origin.file ? version->getName() == origin.file->getName()
                        : corvane::toLocalName(version->getName()) == localName)
            newest = version;
    }
    if (!origin.file && !newest)
        return finish(false);

    const Origin target{origin.sdk, origin.file ? origin.file : newest};
    if (!newest)
        return uploadInPlaceOfRunning(path, target, finish);
    compareContent(*target.sdk, *newest, path.toStdString(), this, [=, this](bool same) {
        same ? finish(true) : uploadInPlaceOfRunning(path, target, finish);
    });
}

void FileEditing::uploadInPlaceOfRunning(const QString& path, const Origin& origin,
                                         std::function<void(bool)> then) {
    const auto cancelThenUpload = [=, this](int tag) {
        cancelUpload(origin.sdk, tag, [=, this] { upload(path, origin, then); });
    };
    findUpload(origin.sdk, path, cancelThenUpload, [then] {
        if (then)
            then(false);
    });
}

void FileEditing::announceNextDate() {
    nextEditEventDate =
        Manager::formatEpochSeconds(QDateTime::currentSecsSinceEpoch() + uploadInterval.count());
    emit manager.nextEditEventsChanged();
}

QStringList FileEditing::pendingNames() const {
    QStringList names;
    for (const auto& [path, origin] : pendingEdits)
        names << QFileInfo(path).fileName();
    return names;
}
