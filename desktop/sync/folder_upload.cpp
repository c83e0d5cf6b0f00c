#include "sync/folder_upload.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "corvane/file_names.h"

#include <QDir>

using corvane::Error;
using corvane::Handle;
using corvane::NodePtr;

namespace {

// No listing shows names that begin like these.
const std::string oldCopyPrefix = "CRV_OLD_SYNC_";
const std::string replacementPrefix = "CRV_NEW_SYNC_";

/// By handle, since another device may be replacing a folder of the same name.
std::string replacementName(const NodePtr& oldCopy) {
    return replacementPrefix + std::to_string(oldCopy->getHandle());
}

/// A run that was killed may have left the copy set aside.
std::string visibleName(const NodePtr& copy) {
    const std::string name = corvane::toLocalName(copy->getName());
    return name.starts_with(oldCopyPrefix) ? name.substr(oldCopyPrefix.size()) : name;
}

} // namespace

FolderUpload::FolderUpload(CloudManager& manager, QString folder)
    : QObject(&manager),
      manager(manager),
      sdk(*Manager::getSdk()),
      path(std::move(folder)),
      name(corvane::toLocalName(QDir(path).dirName().toStdString())) {}

void FolderUpload::start(Handle folder) {
    if (folder)
        return findOldCopy(folder);
    sdk.getRoot(corvane::NodeType::CloudRoot, then([this](const Action& root) {
                    root->getNode() ? findOldCopy(root->getNode()->getHandle()) : finish(false);
                }));
}

void FolderUpload::findOldCopy(Handle folder) {
    parent = folder;
    if (const Handle registered = manager.sync.registry.handleOf(path))
        sdk.getNode(registered, whenFinished(this, std::bind_front(&FolderUpload::takeOldCopy, this)));
    else
        uploadFirst();
}

void FolderUpload::takeOldCopy(const Action& found) {
    if (found->getError().is(Error::NotFound))
        return uploadFirst();
    if (failed(found)) {
        showFailure(found);
        return finish(false);
    }
    oldCopy = found->getNode();
    SyncRegistry::noteDisks(path);
    isOldAside = oldCopy->getName().starts_with(oldCopyPrefix);
    sdk.getChildrenMode2(parent, then(std::bind_front(&FolderUpload::clearWay, this)));
}

void FolderUpload::uploadFirst() {
    sdk.uploadWithName(QDir(path).path().toStdString(), parent, name,
                       whenFinished(this, std::bind_front(&FolderUpload::takeFirst, this)));
}

/// A first copy that lacks files is registered all the same, and the next check completes it.
void FolderUpload::takeFirst(const Action& uploaded) {
    if (failed(uploaded))
        showFailure(uploaded);
    if (!uploaded->getNode() || abandoned)
        return finish(false);
    newCopy = uploaded->getNode()->getHandle();
    sdk.manageFolderSync(newCopy, then([this, complete = !failed(uploaded)](const Action&) {
                             registerCopy();
                             finish(complete);
                         }));
}

/// Deals with what a run that was killed has left, one folder at a time.
void FolderUpload::clearWay(const Action& listed) {
    const SyncRegistry::Swap swap = SyncRegistry::swapOf(path);
    const auto folders = listed->getNodes();
    for (const NodePtr& folder : *folders) {
        const Handle handle = folder->getHandle();
        if (handle == oldCopy->getHandle())
            continue;
        if (folder->getName() == name && handle == swap.newCopy && isOldAside) {
            manager.sync.registry.add(path, handle);
            isOldAside = false;
            return findOldCopy(parent);
        }
        if (folder->getName() == name) {
            emit manager.sendError(Manager::tr("A folder with the same name already exists"));
            return rollBack();
        }
        const bool wasReplaced = handle == swap.oldCopy && oldCopy->getHandle() == swap.newCopy;
        if (wasReplaced || folder->getName() == replacementName(oldCopy))
            return sdk.deleteNodeByHandle(handle, then([this](const Action&) { findOldCopy(parent); }));
    }
    uploadReplacement();
}

void FolderUpload::uploadReplacement() {
    sdk.uploadWithName(QDir(path).path().toStdString(), parent, replacementName(oldCopy),
                       whenFinished(this, std::bind_front(&FolderUpload::takeReplacement, this)));
}

void FolderUpload::takeReplacement(const Action& uploaded) {
    newCopy = uploaded->getNode() ? uploaded->getNode()->getHandle() : 0;
    if (failed(uploaded))
        showFailure(uploaded);
    if (failed(uploaded) || !newCopy || abandoned || !manager.sync.isIntact(path) ||
        SyncRegistry::isDiskAway(path))
        return rollBack();
    sdk.manageFolderSync(newCopy, then(&FolderUpload::setOldAside));
}

void FolderUpload::setOldAside() {
    isOldAside = true;
    SyncRegistry::storeSwap(path, {oldCopy->getHandle(), newCopy});
    sdk.renameNode(oldCopy->getHandle(), oldCopyPrefix + visibleName(oldCopy),
                   then(&FolderUpload::takeOverName));
}

void FolderUpload::takeOverName() {
    sdk.renameNode(newCopy, name, then(&FolderUpload::deleteOldCopy));
}

void FolderUpload::deleteOldCopy() {
    registerCopy();
    sdk.deleteNodeByHandle(oldCopy->getHandle(), whenFinished(this, [this](const Action&) { finish(true); }));
}

void FolderUpload::rollBack() {
    if (!isOldAside)
        return dropReplacement();
    sdk.renameNode(oldCopy->getHandle(), visibleName(oldCopy),
                   whenFinished(this, [this](const Action& restored) {
                       failed(restored) ? finish(false) : dropReplacement();
                   }));
}

void FolderUpload::dropReplacement() {
    if (!oldCopy || !newCopy)
        return finish(false);
    sdk.deleteNodeByHandle(newCopy, whenFinished(this, [this](const Action&) { finish(false); }));
}

void FolderUpload::showFailure(const Action& action) {
    if (abandoned)
        return;
    manager.showActionError(action);
    emit manager.sendError(
        CloudManager::tr("The folder %1 could not be fully synchronized").arg(QDir(path).dirName()));
}

void FolderUpload::registerCopy() {
    manager.sync.registry.add(path, newCopy);
    emit manager.reloadChildren(toDecimal(parent));
    emit manager.syncChanged();
}

void FolderUpload::finish(bool complete) {
    deleteLater();
    emit finished(complete);
}

corvane::ActionListener* FolderUpload::then(void (FolderUpload::*next)()) {
    return then([this, next](const Action&) { (this->*next)(); });
}

corvane::ActionListener* FolderUpload::then(Completion next) {
    return whenFinished(this, [this, next = std::move(next)](const Action& action) {
        if (failed(action))
            showFailure(action);
        failed(action) || abandoned ? rollBack() : next(action);
    });
}
