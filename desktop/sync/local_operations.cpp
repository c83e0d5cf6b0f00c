#include "sync/local_operations.h"

#include "cloud/cloud_manager.h"
#include "shell/background.h"

#include <QDir>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool isEntry(const QString& path) {
    return QDir::isAbsolutePath(path) && !QDir(path).isRoot();
}

bool isFolder(const QString& path) {
    return QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

QString placeIn(const QString& folder, const QString& source) {
    return QDir(folder).filePath(QFileInfo(source).fileName());
}

bool liesIn(const QString& path, const QString& folder) {
    return Manager::toFolderPath(QFileInfo(path).canonicalFilePath())
        .startsWith(Manager::toFolderPath(QFileInfo(folder).canonicalFilePath()));
}

QString unless(bool succeeded, const QString& failure) {
    return succeeded ? QString() : failure;
}

/// A link to a folder is copied as a link, since it may lead back into the tree.
QString copyEntry(const QFileInfo& source, const QString& copy, const std::atomic<bool>& stopping) {
    QString failure = CloudManager::tr("Copy failed");
    if (!source.isDir())
        return unless(QFile::copy(source.filePath(), copy), failure);
    if (source.isSymLink())
        return unless(QFile::link(source.symLinkTarget(), copy), failure);
    if (!source.isReadable())
        return failure;
    if (!QDir().mkpath(copy))
        return CloudManager::tr("Copy failed: cannot create target directory");

    const QDir folder(source.filePath());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        QString result = stopping ? failure : copyEntry(entry, placeIn(copy, entry.filePath()), stopping);
        if (!result.isEmpty())
            return result;
    }
    return {};
}

} // namespace

LocalOperations::LocalOperations(CloudManager& manager) : manager(manager) {
    worker.setMaxThreadCount(1);
}

LocalOperations::~LocalOperations() {
    stopping = true;
}

void LocalOperations::createFolder(const QString& parent, const QString& name) {
    run(Utils::FOLDER, CloudManager::tr("Local folder created successfully"), [parent, name] {
        const bool isValid = QDir::isAbsolutePath(parent) && isPlainName(name);
        const QString path = QDir(parent).filePath(name);
        if (isValid && QFileInfo(path).isDir())
            return CloudManager::tr("Local folder already exists");
        return unless(isValid && QDir().mkpath(path),
                      CloudManager::tr("The local folder could not be created"));
    });
}

void LocalOperations::rename(const QString& path, const QString& newName, int type) {
    run(type, CloudManager::tr("Node has been renamed successfully"), [path, newName] {
        return unless(isEntry(path) && isPlainName(newName) &&
                          QFile::rename(path, QFileInfo(path).dir().filePath(newName)),
                      CloudManager::tr("Rename failed"));
    });
}

void LocalOperations::move(const QString& path, const QString& target, int type) {
    run(type, CloudManager::tr("Nodes have been moved successfully"), [path, target] {
        return unless(isEntry(path) && isFolder(target) && QFile::rename(path, placeIn(target, path)),
                      CloudManager::tr("Move failed"));
    });
}

void LocalOperations::copy(const QString& path, const QString& target, int type) {
    run(type, CloudManager::tr("Nodes have been copied successfully"), [this, path, target] {
        const QString copy = placeIn(target, path);
        if (!isEntry(path) || !isFolder(target) || liesIn(target, path) || liesIn(copy, path))
            return CloudManager::tr("Copy failed");
        return copyEntry(QFileInfo(path), copy, stopping);
    });
}

void LocalOperations::remove(const QString& path, int type) {
    // Before anything goes, or the deletions would be carried over to the cloud copy.
    if (type == Utils::FOLDER && isEntry(path))
        manager.sync.removeAllIn(Manager::toFolderPath(path));
    run(type, CloudManager::tr("Nodes have been deleted successfully"), [path, type] {
        std::error_code error;
        const fs::path entry = path.toStdString();
        const bool removed = isEntry(path) && (type == Utils::FOLDER ? fs::remove_all(entry, error) > 0
                                                                     : fs::remove(entry, error));
        return unless(removed && !error, CloudManager::tr("Delete failed"));
    });
}

void LocalOperations::run(int type, const QString& successText, Work work) {
    if (type != Utils::FILE && type != Utils::FOLDER)
        return emit manager.reloadLocalChildren();
    ++waiting;
    if (!successTexts.contains(successText))
        successTexts << successText;
    runInBackground(this, std::move(work), std::bind_front(&LocalOperations::conclude, this), &worker);
}

void LocalOperations::conclude(const QString& failure) {
    if (!failure.isEmpty()) {
        hasFailed = true;
        emit manager.sendError(failure);
    }
    if (--waiting > 0)
        return;
    const QStringList texts = std::exchange(successTexts, {});
    if (!std::exchange(hasFailed, false)) {
        for (const QString& text : texts)
            emit manager.sendMessage(text);
    }
    emit manager.reloadLocalChildren();
}
