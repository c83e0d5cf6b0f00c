// The slots of CloudManager for synchronised folders, editing in place and the local disk.

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"

#include <QDir>

using corvane::Handle;
using corvane::NodeData;

namespace {

using Ancestor = std::function<void(const NodeData* found)>;

/// Gives the first of a node and its ancestors that passes the test; null if none does, or after an error.
void findUpwards(CloudManager& manager, Handle handle, const std::function<bool(const NodeData&)>& test,
                 const Ancestor& done) {
    if (!handle || manager.getContext().isLink)
        return done(nullptr);
    Manager::getSdk()->getNode(handle, manager.onFinish([=, &manager](const Action& found) {
        if (failed(found)) {
            manager.showActionError(found);
            return done(nullptr);
        }
        const corvane::NodePtr node = found->getNode();
        if (test(*node))
            return done(node.get());
        findUpwards(manager, node->isRoot() ? 0 : node->getParentHandle(), test, done);
    }));
}

QString folderForm(const QString& path) {
    return Manager::toFolderPath(QDir::cleanPath(path));
}

} // namespace

void CloudManager::syncFolder(QString localPath) {
    if (localPath.startsWith("file://"))
        emit sendError(tr("It is not allowed to sync a network folder"));
    else
        sync.add(folderForm(localPath));
}

void CloudManager::unsyncFolder(QString localPath) {
    if (isWatchedFolder(localPath))
        sync.remove(folderForm(localPath));
}

void CloudManager::unsyncFolderById(QString folderHandle) {
    if (isWatchedFolderById(folderHandle))
        sync.remove(getLocalPathById(folderHandle));
}

void CloudManager::handleFileAction(QString dir, QString filename, int action, QString oldFilename) {
    const QDir folder(dir);
    doSyncAction(getSyncFolderHandleByPath(dir), folder.filePath(filename), action,
                 folder.filePath(oldFilename));
}

void CloudManager::doSyncAction(qulonglong syncFolderHandle, QString localPath, int syncAction,
                                QString oldPath) {
    sync.queue(syncFolderHandle, localPath, syncAction, oldPath);
}

void CloudManager::onHashCalculated(QString localPath, QByteArray hash, bool resync, bool saveHash) {
    sync.takeHash(folderForm(localPath), hash, resync, saveHash);
}

void CloudManager::calculateHash(QString localPath, bool resync, bool saveHash, bool overwrite) {
    sync.calculateHash(folderForm(localPath), resync, saveHash, overwrite);
}

bool CloudManager::isWatchedFolder(QString localPath) {
    return hasSession() && pathExists(localPath) && SyncRegistry::paths().contains(folderForm(localPath));
}

QString CloudManager::getLocalPathById(QString folderHandle) {
    return sync.registry.pathOf(parseHandle(folderHandle).value_or(0));
}

QString CloudManager::getHandleByLocalPath(QString localPath) {
    const Handle folder = sync.registry.handleOf(localPath);
    return folder ? toDecimal(folder) : QString();
}

qulonglong CloudManager::getSyncFolderHandleByPath(QString localPath) {
    return sync.registry.handleAround(folderForm(localPath));
}

QString CloudManager::getSyncFolderHandleStringByPath(QString localPath) {
    return toDecimal(getSyncFolderHandleByPath(localPath));
}

void CloudManager::isSyncFolder(QString folderHandle) {
    const auto folder = parseHandle(folderHandle);
    if (!folder || !hasSession())
        return;
    getSdk()->getNode(*folder, orShowError([this](const Action& found) {
        emit isSyncFolderSignal(toDecimal(found->getNode()->getHandle()), found->getNode()->isSynced());
    }));
}

void CloudManager::isSyncNode(QString handle) {
    if (const auto node = parseHandle(handle))
        findUpwards(*this, *node, &NodeData::isSynced,
                    [this](const NodeData* folder) { emit isSyncNodeLoaded(folder != nullptr); });
}

void CloudManager::isWatchedNode(QString handle) {
    const Handle node = parseHandle(handle).value_or(0);
    if (!node)
        return;
    const auto localPathOf = [this](const NodeData& folder) {
        return sync.registry.pathOf(folder.getHandle());
    };
    const auto answer = [=, this](const NodeData* folder) {
        if (folder && folder->getHandle() == node)
            emit isWatchedNodeLoaded(Utils::WATCHED_FOLDER);
        else
            emit isWatchedNodeLoaded(folder && pathExists(localPathOf(*folder)) ? Utils::WATCHED_NODE
                                                                                : Utils::UNWATCHED);
    };
    findUpwards(
        *this, node, [=](const NodeData& folder) { return !localPathOf(folder).isEmpty(); }, answer);
}

void CloudManager::cleanVersions(qulonglong parentId, QString nodeName) {
    transfers.cleanVersions(activeSdk(), parentId, nodeName.toStdString());
}

void CloudManager::editFile(QString handle, bool check, int tag) {
    if (const auto file = parseHandle(handle))
        editing.edit(*file, check, tag);
}

QVariantMap CloudManager::getLocalChildrenPage(QString search, int page, bool atTop) {
    return localDisk.page(search, page, atTop);
}

bool CloudManager::pathExists(QString localPath) {
    return QFileInfo(localPath).isDir();
}

void CloudManager::uploadLocalNode(QString localPath) {
    getSdk()->getRoot(corvane::NodeType::CloudRoot, orShowError([this, localPath](const Action& root) {
                          if (root->getNode())
                              transfers.upload(getSdk().get(), {localPath}, root->getNode()->getHandle());
                      }));
}

void CloudManager::authorizeLocalPath(QString pathToAuth, QString selectedPath, bool check) {
    localDisk.authorize(toLocalPath(pathToAuth), toLocalPath(selectedPath), check);
}

void CloudManager::createLocalFolder(QString localPath, QString folderName) {
    localOperations.createFolder(localPath, folderName);
}

void CloudManager::renameLocalNode(QString localPath, QString newName, int type) {
    localOperations.rename(localPath, newName, type);
}

void CloudManager::moveLocalNode(QString localPath, QString target, int type) {
    localOperations.move(localPath, target, type);
}

void CloudManager::copyLocalNode(QString localPath, QString target, int type) {
    localOperations.copy(localPath, target, type);
}
