#include "cloud/shared_drives.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_chain.h"
#include "cloud/node_rows.h"
#include "corvane/corvane.h"

using corvane::ActionListener;
using corvane::Handle;
using corvane::NodeData;
using corvane::NodeList;

namespace {

bool isOfKind(const NodeData& drive, int kind) {
    switch (kind) {
    case Utils::SD_INTERNAL: return !drive.isArchived() && !drive.isExternal();
    case Utils::SD_EXTERNAL: return !drive.isArchived() && drive.isExternal();
    case Utils::SD_ARCHIVED: return drive.isArchived();
    default: return true;
    }
}

/// A drive can be shared without the one that it is nested in, and must not be out of reach then.
ChildList topLevelDrives(const NodeList& drives, int kind) {
    QSet<Handle> known;
    for (const auto& drive : drives)
        known << drive->getHandle();
    ChildList list;
    list.appendIf(drives, [&](const NodeData& drive) {
        return isOfKind(drive, kind) && !known.contains(shownParentOf(drive));
    });
    return list;
}

/// Adds the own drives that lie below those of `handles`, at any depth.
QStringList withNestedDrives(QStringList handles, const NodeList& drives) {
    for (qsizetype index = 0; index < handles.size(); ++index) {
        const Handle outer = parseHandle(handles[index]).value_or(0);
        for (const auto& drive : drives) {
            const QString handle = toDecimal(drive->getHandle());
            if (outer && shownParentOf(*drive) == outer && !drive->isExternal() && !handles.contains(handle))
                handles << handle;
        }
    }
    return handles;
}

} // namespace

void SharedDrives::show(int kind) {
    CloudBrowser& browser = manager.browser;
    browser.context = {.type = Utils::SHARED_DRIVES_ROOT,
                       .isEditor = kind != Utils::SD_EXTERNAL,
                       .currentSharedDriveType = kind};
    browser.show([&browser, kind](const CloudBrowser::Deliver& deliver) {
        const auto onListed = [=](const Action& drives) {
            deliver(viewListing(Utils::SHARED_DRIVES_ROOT, CloudManager::tr("Shared Drives"),
                                topLevelDrives(*drives->getNodes(), kind)));
        };
        Manager::getSdk()->getSharedDrives(browser.orFail(deliver, onListed));
    });
}

void SharedDrives::create(const QString& parentHandle, const QString& name) {
    const auto parent = manager.checkHandle(parentHandle, "CREATE_SHARED_DRIVE");
    if (!parent)
        return;
    auto* const listener = manager.onFinish([this](const Action& created) {
        if (created->getError().is(corvane::Error::WrongParameters))
            return emit manager.sendError(CloudManager::tr("The name must not include special characters"));
        if (failed(created))
            return manager.showActionError(created);
        emit manager.sendMessage(CloudManager::tr("Shared drive ") +
                                 toQString(created->getNode()->getName()) +
                                 CloudManager::tr(" created successfully"));
        manager.browser.refresh();
    });
    if (*parent)
        Manager::getSdk()->createSharedDriveWithParent(*parent, name.toStdString(), listener);
    else
        Manager::getSdk()->createSharedDrive(name.toStdString(), listener);
}

void SharedDrives::setArchived(const QStringList& handles, bool archived) {
    Manager::getSdk()->getSharedDrives(
        manager.underCover(std::bind_front(&SharedDrives::changeArchived, this, handles, archived)));
}

void SharedDrives::changeArchived(const QStringList& handles, bool archived, const Action& listed) {
    const auto step = [archived](Handle drive, ActionListener* listener) {
        if (archived)
            Manager::getSdk()->archiveSharedDrive(drive, listener);
        else
            Manager::getSdk()->unarchiveSharedDrive(drive, listener);
    };
    const auto leaveParent = [this, handles](const Action& changed) {
        const NodeData& drive = *changed->getNode();
        if (shownParentOf(drive) && handles.contains(toDecimal(drive.getHandle())))
            Manager::getSdk()->unnestSharedDrive(
                drive.getHandle(), manager.orShowError([this](const Action&) { manager.browser.refresh(); }));
    };
    runChain(manager, {.handles = withNestedDrives(handles, *listed->getNodes()),
                       .label = "ARCHIVE_SHARED_DRIVE",
                       .successText = archived ? CloudManager::tr("Shared drives archived successfully")
                                               : CloudManager::tr("Shared drives unarchived successfully"),
                       .step = step,
                       .afterEach = leaveParent,
                       .afterLast = thenShow(archived ? Utils::SD_INTERNAL : Utils::SD_ARCHIVED)});
}

void SharedDrives::nest(const QStringList& handles, const QString& parentHandle, int kind) {
    const auto parent = manager.checkHandle(parentHandle, "NEST_SHARED_DRIVE");
    if (!parent)
        return;
    const auto step = [parent](Handle drive, ActionListener* listener) {
        Manager::getSdk()->nestSharedDrive(drive, *parent, listener);
    };
    runChain(manager, {.handles = handles,
                       .label = "NEST_SHARED_DRIVE",
                       .successText = CloudManager::tr("Shared drives nested successfully"),
                       .step = step,
                       .afterLast = thenShow(kind)});
}

void SharedDrives::unnest(const QStringList& handles, int kind) {
    const auto step = [](Handle drive, ActionListener* listener) {
        Manager::getSdk()->unnestSharedDrive(drive, listener);
    };
    runChain(manager, {.handles = handles,
                       .label = "UNNEST_SHARED_DRIVE",
                       .successText = CloudManager::tr("Shared drives unnested successfully"),
                       .step = step,
                       .afterLast = thenShow(kind)});
}

Completion SharedDrives::thenShow(int kind) {
    return [this, kind](const Action&) {
        if (manager.getCurrentNode().type == Utils::SHARED_DRIVES_ROOT)
            show(kind);
        else
            manager.browser.refresh();
    };
}
