#include "cloud/cloud_browser.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_rows.h"
#include "corvane/corvane.h"

using corvane::Handle;
using corvane::NodeData;
using corvane::NodeType;
using corvane::SortOrder;

namespace {

// An upload of many files changes the folder many times a second.
constexpr std::chrono::milliseconds refreshDelay{100};

Listing folderListing(const Action& listed) {
    const ChildType folder = toRow(*listed->getNode());
    return {folder.handle, folder, ChildList::ofFolder(*listed->getNodes())};
}

bool setsContext(const NodeData& node) {
    return node.getType() <= NodeType::SharedDrive;
}

} // namespace

Listing viewListing(int rootType, const QString& name, ChildList children) {
    return {QString::number(rootType), pseudoRootRow(rootType, name), std::move(children)};
}

CloudBrowser::CloudBrowser(CloudManager& manager) : manager(manager) {
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(refreshDelay);
    refreshTimer.callOnTimeout([this] { fetchAgain(); });
}

void CloudBrowser::show(Source source) {
    ++latestView;
    if (!std::exchange(covering, true))
        manager.beginWork();
    fetch(source);
}

void CloudBrowser::refresh() {
    if (!refreshTimer.isActive())
        refreshTimer.start();
}

void CloudBrowser::fetchAgain() {
    if (fetching)
        refresh();
    else if (shownSource)
        fetch(Source(shownSource));
}

void CloudBrowser::fetch(const Source& source) {
    fetching = true;
    source([this, source, view = latestView](std::optional<Listing> listing) {
        if (view != latestView)
            return;
        fetching = false;
        const bool covered = std::exchange(covering, false);
        if (listing) {
            shownSource = source;
            take(std::move(*listing));
        }
        if (covered)
            manager.endWork();
    });
}

void CloudBrowser::take(Listing listing) {
    children = std::move(listing.children);
    setCurrentNode(std::move(listing.node));
    if (const auto handle = parseHandle(currentNode.handle)) {
        manager.getNodePath(currentNode.handle);
        findRootAbove(*handle);
    } else {
        manager.setPath("/");
    }
    emit manager.printChildren(listing.id);
}

void CloudBrowser::showFolder(Handle folder) {
    show([this, sdk = manager.activeSdk(), folder](Deliver deliver) { listFolder(sdk, folder, deliver); });
}

void CloudBrowser::showRoot(int rootType) {
    show([this, sdk = manager.activeSdk(), rootType](Deliver deliver) {
        sdk->getRoot(NodeType{rootType}, orFail(deliver, [=, this](const Action& found) {
                         if (!found->getNode())
                             return deliver({});
                         listFolder(sdk, found->getNode()->getHandle(), deliver);
                     }));
    });
}

void CloudBrowser::showRootOfContext() {
    const bool plainRoot = context.type >= Utils::CLOUD_ROOT && context.type <= Utils::RUBBISH_ROOT;
    if (plainRoot && !context.isLink)
        showRoot(context.type);
    else
        emit manager.homeRequested();
}

void CloudBrowser::listFolder(corvane::Corvane* sdk, Handle folder, Deliver deliver) {
    const auto onListed = [=, this, view = latestView](const Action& listed) {
        if (listed->getError().is(corvane::Error::NotFound) && view == latestView) {
            deliver({});
            return showRootOfContext();
        }
        if (failed(listed)) {
            if (view == latestView)
                manager.showActionError(listed);
            return deliver({});
        }
        if (listed->getNode()->getType() == NodeType::SharedDrive && sdk == Manager::getSdk().get())
            return addNestedDrives(sdk, listed, deliver);
        deliver(folderListing(listed));
    };
    sdk->getSortedChildren(folder, SortOrder{order}, manager.onFinish(onListed));
}

void CloudBrowser::addNestedDrives(corvane::Corvane* sdk, const Action& listed, Deliver deliver) {
    sdk->getSharedDrives(orFail(deliver, [=](const Action& drives) {
        Listing listing = folderListing(listed);
        listing.children.appendIf(*drives->getNodes(), [&](const NodeData& drive) {
            return shownParentOf(drive) == listed->getNode()->getHandle();
        });
        deliver(std::move(listing));
    }));
}

void CloudBrowser::showSharedItems() {
    context = {.type = Utils::SHARED_ROOT, .currentSharedDriveType = context.currentSharedDriveType};
    show([this](Deliver deliver) {
        Manager::getSdk()->getRoot(NodeType::SharedRoot, orFail(deliver, [=, this](const Action& found) {
                                       if (!found->getNode())
                                           return deliver({});
                                       listSharedItems(found->getNode()->getHandle(), deliver);
                                   }));
    });
}

void CloudBrowser::listSharedItems(Handle root, Deliver deliver) {
    const auto onListed = [=](const Action& listed) {
        ChildType node = pseudoRootRow(Utils::SHARED_ROOT, CloudManager::tr("Shared Items"));
        node.handle = toDecimal(root);
        deliver(Listing{QString::number(Utils::SHARED_ROOT), node, ChildList::plain(*listed->getNodes())});
    };
    Manager::getSdk()->getSortedChildren(root, SortOrder{order}, orFail(deliver, onListed));
}

void CloudBrowser::enter(Handle node) {
    manager.activeSdk()->getNode(node, manager.orShowError([this, node](const Action& found) {
        setCurrentNode(toRow(*found->getNode()));
        findRootAbove(node);
    }));
}

void CloudBrowser::setCurrentNode(ChildType node) {
    currentNode = std::move(node);
    emit manager.setupCurrentNode();
}

// A tab or a backup can lead straight into a folder of another root, so the context cannot be inherited.
void CloudBrowser::findRootAbove(Handle node) {
    manager.activeSdk()->getNode(node, whileShown([this](const Action& found) {
                                     if (failed(found))
                                         return;
                                     if (setsContext(*found->getNode()))
                                         adoptContext(*found->getNode());
                                     else if (const Handle parent = found->getNode()->getParentHandle())
                                         findRootAbove(parent);
                                 }));
}

void CloudBrowser::setupContext(Handle root) {
    manager.activeSdk()->getNode(
        root, manager.orShowError([this](const Action& found) { adoptContext(*found->getNode()); }));
}

void CloudBrowser::adoptContext(const NodeData& root) {
    context.type = toNumber(root.getType());
    context.isArchived = root.isArchived();
    if (!root.isExternal() && !context.isLink) {
        context.isEditor = true;
        emit manager.contextChanged();
    } else if (root.getType() == NodeType::SharedDrive) {
        manager.activeSdk()->getSharedDrivePermissions(
            root.getHandle(), whileShown([this](const Action& action) { adoptPermissions(action); }));
    }
}

void CloudBrowser::adoptPermissions(const Action& action) {
    // The drive has been withdrawn since it was listed, and the next listing leaves it.
    if (action->getError().is(corvane::Error::NotFound))
        return;
    if (failed(action))
        return manager.showActionError(action);
    const auto permissions = action->getPermissions();
    if (!permissions->empty())
        context.isEditor = permissions->back()->getAccessLevel() == corvane::AccessLevel::ReadWrite;
    emit manager.contextChanged();
}

void CloudBrowser::clear() {
    ++latestView;
    fetching = false;
    if (std::exchange(covering, false))
        manager.endWork();
    shownSource = {};
    children = {};
    currentNode = {};
    context = {};
}

corvane::ActionListener* CloudBrowser::orFail(const Deliver& deliver, Completion next) {
    return manager.onFinish([this, deliver, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        manager.showActionError(action);
        deliver({});
    });
}

corvane::ActionListener* CloudBrowser::whileShown(Completion next) {
    return manager.onFinish([this, view = latestView, next = std::move(next)](const Action& action) {
        if (view == latestView)
            next(action);
    });
}
