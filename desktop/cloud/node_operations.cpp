#include "cloud/node_operations.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_chain.h"
#include "cloud/node_rows.h"
#include "cloud/secret_pictures.h"
#include "corvane/corvane.h"
#include "shell/settings.h"

using corvane::ActionListener;
using corvane::Handle;
using corvane::NodeData;
using corvane::NodePtr;
using corvane::NodeType;

namespace {

bool isThisDevice(Handle device) {
    return Manager::getSetting(setting::device).toULongLong() == device;
}

QString deletingText() {
    return CloudManager::tr("Deleting nodes (pending: ");
}

/// A node that cannot be found goes to `deleteNode` too, which reports that.
void deleteByType(corvane::Corvane& sdk, Handle handle, const NodePtr& node, ActionListener* listener) {
    switch (node ? node->getType() : NodeType::Unset) {
    case NodeType::Secret: return sdk.deleteSecret(handle, listener);
    case NodeType::SharedDrive: return sdk.deleteSharedDrive(handle, listener);
    default: return sdk.deleteNode(handle, listener);
    }
}

} // namespace

void NodeOperations::createFolder(const QString& parentHandle, const QString& name) {
    const auto parent = manager.checkHandle(parentHandle, "CREATE_FOLDER");
    if (!parent)
        return;
    const auto onCreated = [this, parentHandle](const Action& created) {
        emit manager.sendMessage(CloudManager::tr("Folder ") + toQString(created->getNode()->getName()) +
                                 CloudManager::tr(" created successfully"));
        emit manager.reloadChildren(parentHandle);
    };
    manager.activeSdk()->createFolder(*parent, name.toStdString(), manager.orShowError(onCreated));
}

void NodeOperations::rename(const QStringList& nodes, const QString& newName) {
    const auto step = [sdk = manager.activeSdk(), newName](Handle node, ActionListener* listener) {
        sdk->renameNode(node, newName.toStdString(), listener);
    };
    runChain(manager, {.handles = nodes,
                       .label = "RENAME",
                       .successText = CloudManager::tr("Nodes renamed successfully"),
                       .step = step,
                       .afterEach = refreshing()});
}

void NodeOperations::renameDevice(const QString& handle, const QString& newName) {
    const auto device = manager.checkHandle(handle, "RENAME_DEVICE");
    if (!device)
        return;
    const auto onRenamed = [=, this](const Action&) {
        emit manager.sendMessage(CloudManager::tr("Device renamed successfully"));
        manager.browser.refresh();
        if (isThisDevice(*device))
            Manager::setSetting(setting::deviceName, newName);
        emit manager.reloadSnapshots();
    };
    Manager::getSdk()->renameDevice(*device, newName.toStdString(), manager.orShowError(onRenamed));
}

void NodeOperations::copy(const QStringList& nodes, const QString& newParentHandle) {
    const auto target = manager.checkHandle(newParentHandle, "COPY_NODE");
    if (!target)
        return;
    const auto step = [sdk = manager.activeSdk(), target](Handle node, ActionListener* listener) {
        sdk->copyNode(node, *target, listener);
    };
    runChain(manager, {.handles = nodes,
                       .label = "COPY_NODE",
                       .pendingText = CloudManager::tr("Copying nodes (pending: "),
                       .successText = CloudManager::tr("Nodes copied successfully"),
                       .step = step,
                       .afterEach = refreshing()});
}

void NodeOperations::move(const QStringList& nodes, const QString& newParentHandle) {
    const auto target = manager.checkHandle(newParentHandle, "MOVE_NODE");
    if (!target)
        return;
    const auto step = [sdk = manager.activeSdk(), target](Handle node, ActionListener* listener) {
        sdk->moveNode(node, *target, listener);
    };
    runChain(manager, {.handles = nodes,
                       .label = "MOVE_NODE",
                       .pendingText = CloudManager::tr("Moving nodes (pending: "),
                       .successText = CloudManager::tr("Nodes moved successfully"),
                       .step = step,
                       .afterEach = refreshing()});
}

void NodeOperations::remove(const QStringList& nodes) {
    const auto current = std::make_shared<NodePtr>();
    const auto step = [this, sdk = manager.activeSdk(), current](Handle node, ActionListener* listener) {
        sdk->getNode(node, manager.onFinish([=, this](const Action& found) {
            *current = found->getNode();
            if (!*current || (*current)->getType() != NodeType::Secret)
                return deleteByType(*sdk, node, *current, listener);
            manager.editing.saveBeforeClosing(node, [=] { deleteByType(*sdk, node, *current, listener); });
        }));
    };
    const auto afterEach = [this, current](const Action&) {
        if (*current)
            forget(**current);
    };
    const auto afterLast = [this, current](const Action&) {
        if (*current && (*current)->getType() == NodeType::SharedDrive)
            removeDrivesNestedIn((*current)->getHandle());
    };
    runChain(manager, {.handles = nodes,
                       .label = "DELETE_NODE",
                       .pendingText = deletingText(),
                       .successText = CloudManager::tr("Nodes deleted successfully"),
                       .step = step,
                       .afterEach = afterEach,
                       .afterLast = afterLast});
}

void NodeOperations::forget(const NodeData& deleted) {
    const QString handle = toDecimal(deleted.getHandle());
    if (deleted.getType() == NodeType::Device && isThisDevice(deleted.getHandle()))
        return emit manager.forceLogout();
    if (deleted.getType() == NodeType::Folder)
        emit manager.folderDeleted(handle);
    if (deleted.isFile())
        PictureCache::remove(handle);
    if (deleted.getType() == NodeType::Secret)
        secretPictures::removeUnknown(manager);

    if (handle == manager.getCurrentNode().handle)
        manager.browser.showRootOfContext();
    else
        manager.browser.refresh();
}

void NodeOperations::removeDrivesNestedIn(Handle drive) {
    Manager::getSdk()->getSharedDrives(manager.orShowError([this, drive](const Action& drives) {
        for (const auto& nested : *drives->getNodes()) {
            if (shownParentOf(*nested) == drive)
                Manager::getSdk()->deleteSharedDrive(nested->getHandle(), manager.orShowError(refreshing()));
        }
    }));
}

void NodeOperations::emptyBin() {
    Manager::getSdk()->getRoot(NodeType::RubbishRoot,
                               manager.orShowError([this](const Action& found) { listBin(found); }));
}

void NodeOperations::listBin(const Action& foundRoot) {
    if (const NodePtr bin = foundRoot->getNode()) {
        Manager::getSdk()->getChildren(bin->getHandle(), manager.orShowError([this](const Action& listed) {
            removeForGood(*listed->getNodes());
        }));
    }
}

void NodeOperations::removeForGood(const corvane::NodeList& nodes) {
    const auto step = [](Handle node, ActionListener* listener) {
        Manager::getSdk()->deleteNodeByHandle(node, listener);
    };
    runChain(manager, {.handles = handlesOf(nodes),
                       .label = "DELETE_NODE",
                       .pendingText = deletingText(),
                       .step = step,
                       .afterEach = [this](const Action& deleted) { forget(*deleted->getNode()); }});
}

void NodeOperations::setTag(const QString& handle, int tag) {
    const auto node = manager.checkHandle(handle, "SET_NODE_TAG");
    if (!node)
        return;
    const auto onTagged = [this](const Action& tagged) {
        emit manager.sendMessage(toQString(tagged->getNode()->getName()) + ' ' +
                                 CloudManager::tr("tagged successfully"));
        manager.browser.refresh();
    };
    manager.activeSdk()->setNodeTag(*node, static_cast<corvane::NodeTag>(tag), manager.orShowError(onTagged));
}

void NodeOperations::verifyHash(const QString& hash, const QString& localPath) {
    const auto onCompared = [this](const Action& compared) {
        emit manager.hashVerified();
        if (failed(compared))
            manager.showActionError(compared);
        else if (compared->getNumber() == 0)
            emit manager.sendMessage(CloudManager::tr("The hashes match"));
        else
            emit manager.sendError(CloudManager::tr("The hashes do not match"));
    };
    Manager::getSdk()->verifyHash(hash.toStdString(), localPath.toStdString(), manager.onFinish(onCompared));
}

Completion NodeOperations::refreshing() {
    return [this](const Action&) { manager.browser.refresh(); };
}
