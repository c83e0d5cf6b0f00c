#include "cloud/node_choices.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_rows.h"
#include "corvane/corvane.h"

using corvane::Handle;
using corvane::NodeData;
using corvane::NodeType;

namespace {

const QString sharedDrivesRoot = QString::number(Utils::SHARED_DRIVES_ROOT);
const QString cloudRoot = QString::number(Utils::CLOUD_ROOT);

/// Gives a row without a parent the place that "Go to parent" leads to.
ChildType withWayUp(ChildType row) {
    if (parseHandle(row.parentHandle) == Handle{})
        row.parentHandle = row.type == Utils::SHARED_DRIVE ? sharedDrivesRoot : row.handle;
    return row;
}

bool takesNestedDrives(const NodeData& drive) {
    return !drive.isArchived() && !drive.isExternal();
}

} // namespace

void NodeChoices::listTargets(const QString& handle, bool isNest) {
    clear();
    const auto listFound = [this, isNest](const Action& found) { listInside(found->getNode(), isNest); };
    if (handle == sharedDrivesRoot) {
        selectedTarget = pseudoRootRow(Utils::SHARED_DRIVES_ROOT, CloudManager::tr("Shared Drives"));
        selectedTarget.parentHandle = sharedDrivesRoot;
        listDrivesNestedIn({});
    } else if (handle == cloudRoot) {
        manager.activeSdk()->getRoot(NodeType::CloudRoot, ifLatest(listFound));
    } else if (const auto node = manager.checkHandle(handle, "GET_TARGETS")) {
        manager.activeSdk()->getNode(*node, ifLatest(listFound));
    }
}

void NodeChoices::listInside(const corvane::NodePtr& node, bool isNest) {
    if (!node)
        return emit manager.reloadTargets();
    selectedTarget = withWayUp(toRow(*node));
    if (!isNest || node->getType() != NodeType::SharedDrive) {
        manager.activeSdk()->getChildrenMode2(node->getHandle(), ifLatest([this](const Action& listed) {
                                                  offer(*listed->getNodes(), &NodeData::isNotFile);
                                              }));
    } else if (takesNestedDrives(*node)) {
        listDrivesNestedIn(node->getHandle());
    } else {
        emit manager.reloadTargets();
    }
}

void NodeChoices::listDrivesNestedIn(Handle parent) {
    manager.activeSdk()->getSharedDrives(ifLatest([this, parent](const Action& drives) {
        offer(*drives->getNodes(), [parent](const NodeData& drive) {
            return shownParentOf(drive) == parent && (parent || takesNestedDrives(drive));
        });
    }));
}

void NodeChoices::offer(const corvane::NodeList& nodes, const std::function<bool(const NodeData&)>& test) {
    targets.appendIf(nodes, test);
    emit manager.reloadTargets();
}

ChildType NodeChoices::getTarget(int index) const {
    return withWayUp(targets.row(index));
}

void NodeChoices::listVersions(Handle folder, const QString& name) {
    clear();
    const auto onListed = [this, name = name.toStdString()](const Action& listed) {
        versions.appendIf(*listed->getNodes(), [&](const NodeData& file) { return file.getName() == name; });
        emit manager.reloadVersions();
    };
    // Files only: a folder of the same name must not be offered for deletion as a version.
    manager.activeSdk()->getSortedChildrenMode1(folder, corvane::SortOrder::ModificationTimeReversed,
                                                ifLatest(onListed));
}

void NodeChoices::clear() {
    ++latestRequest;
    selectedTarget = {};
    targets = {};
    versions = {};
}

corvane::ActionListener* NodeChoices::ifLatest(Completion next) {
    return manager.orShowError([this, request = latestRequest, next = std::move(next)](const Action& action) {
        if (request == latestRequest)
            next(action);
    });
}
