#include "sync/event_replay.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "corvane/file_names.h"
#include "shell/background.h"
#include "sync/same_content.h"

#include <ranges>

namespace fs = std::filesystem;
using corvane::NodeList;
using corvane::NodePtr;
using corvane::SortOrder;
using platform::FileChange;

namespace {

/// `Other` is what is not uploaded, and what cannot be examined: that proves no deletion.
enum class Kind { Missing, File, Folder, Other };

bool leadsToAncestor(const fs::path& link) {
    std::error_code error;
    for (fs::path above = link.parent_path(); above.has_relative_path(); above = above.parent_path()) {
        if (fs::equivalent(above, link, error))
            return true;
    }
    return false;
}

Kind kindOf(const fs::path& path) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (own.type() == fs::file_type::not_found)
        return Kind::Missing;
    if (corvane::isOmittedFileName(path.filename().native()))
        return Kind::Other;
    if (fs::is_regular_file(path, error))
        return Kind::File;
    return fs::is_directory(path, error) && !(fs::is_symlink(own) && leadsToAncestor(path)) ? Kind::Folder
                                                                                            : Kind::Other;
}

bool fits(const NodePtr& node, Kind kind) {
    return kind == Kind::Other || kind == (node->isFile() ? Kind::File : Kind::Folder);
}

bool holds(const NodeList& nodes, const std::string& name) {
    return std::ranges::any_of(nodes, [&](const NodePtr& node) { return node->getName() == name; });
}

using Names = std::optional<std::vector<std::string>>;

Names namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    return error ? std::nullopt : Names(std::move(names));
}

} // namespace

EventReplay::EventReplay(CloudManager& manager, const platform::FolderWatcher& watcher, Path localRoot,
                         corvane::Handle cloudRoot)
    : manager(manager),
      sdk(*Manager::getSdk()),
      watcher(watcher),
      localRoot(std::move(localRoot)),
      cloudRoot(cloudRoot) {}

void EventReplay::start(const FileChange& change) {
    if (change.action == FileChange::Delete)
        steps.emplace_back(
            [=, this] { lookUp(change.path, std::bind_front(&EventReplay::remove, this, change.path)); });
    if (change.action == FileChange::Moved) {
        steps.emplace_back([=, this] {
            lookUp(change.oldPath, [=, this](const Place& from) {
                lookUp(change.path, std::bind_front(&EventReplay::move, this, change, from));
            });
        });
    }
    steps.emplace_back([=, this] {
        if (kindOf(localRoot / change.path) == Kind::Missing)
            return next();
        lookUp(change.path, std::bind_front(&EventReplay::mirror, this));
    });
    next();
}

void EventReplay::lookUp(const Path& path, Found found) {
    descend({.parent = cloudRoot, .path = *path.begin()}, path, found);
}

void EventReplay::descend(const Place& step, const Path& path, const Found& found) {
    const auto onListed = [=, this](const Action& listed) {
        Place place = step;
        const std::string name = place.path.filename();
        place.siblings = listed->getNodes();
        std::ranges::copy_if(*place.siblings, std::back_inserter(place.nodes),
                             [&](const NodePtr& node) { return node->getName() == name; });
        if (place.path == path || place.nodes.empty() || place.nodes.front()->isFile())
            return found(place);
        const Path below = place.path / *path.lexically_relative(place.path).begin();
        descend({.parent = place.nodes.front()->getHandle(), .path = below}, path, found);
    };
    sdk.getSortedChildren(step.parent, SortOrder::CreationTime, onSuccess(onListed));
}

void EventReplay::remove(const Path& path, const Place& place) {
    if (place.path != path)
        return next();
    const Kind kind = kindOf(localRoot / path);
    // Once the folder itself is gone, everything in it looks deleted.
    if (!watcher.isIntact())
        return fail();
    // The newest version goes last, so that an interruption brings no older one to light.
    for (const NodePtr& node : place.nodes | std::views::reverse) {
        if (!fits(node, kind))
            steps.emplace_front([=, this] { sdk.deleteNodeByHandle(node->getHandle(), thenNext()); });
    }
    next();
}

void EventReplay::move(const FileChange& change, const Place& from, const Place& to) {
    if (from.path != change.oldPath || from.nodes.empty())
        return next();
    const std::string name = change.path.filename();
    const bool isFree = to.path == change.path && to.nodes.empty() && corvane::toLocalName(name) == name;
    // An editor has set the file aside and written its successor, which inherits the versions.
    const bool wasSaved = from.nodes.front()->isFile() && kindOf(localRoot / from.path) == Kind::File;
    // Renaming and moving are two steps, and the name in between must be free as well.
    const bool renamesFirst = !holds(*from.siblings, name);
    const bool hasWay = renamesFirst || !holds(*to.siblings, from.path.filename());
    if (!isFree || !hasWay || wasSaved) {
        surplus.push_back(from.path);
        return next();
    }
    for (const NodePtr& node : from.nodes)
        relocate(node, to, renamesFirst);
    next();
}

void EventReplay::relocate(const NodePtr& node, const Place& to, bool renamesFirst) {
    std::vector<Step> both;
    if (node->getParentHandle() != to.parent)
        both.emplace_back([=, this] { sdk.moveNode(node->getHandle(), to.parent, thenNext()); });
    if (const std::string name = to.path.filename(); node->getName() != name)
        both.emplace(renamesFirst ? both.begin() : both.end(),
                     [=, this] { sdk.renameNode(node->getHandle(), name, thenNext()); });
    steps.insert(steps.begin(), both.begin(), both.end());
}

void EventReplay::mirror(const Place& place) {
    const Kind kind = kindOf(localRoot / place.path);
    if (!std::ranges::all_of(place.nodes, [kind](const NodePtr& node) { return fits(node, kind); })) {
        surplus.push_back(place.path);
        return next();
    }
    if (kind == Kind::Missing || kind == Kind::Other)
        return next();
    if (place.nodes.empty())
        return upload(place);
    kind == Kind::File ? mirrorFile(place) : mirrorFolder(place);
}

void EventReplay::mirrorFile(const Place& place) {
    compareContent(sdk, *place.nodes.back(), localRoot / place.path, this,
                   [=, this](bool same) { same ? next() : upload(place); });
}

void EventReplay::mirrorFolder(const Place& place) {
    const auto listCloud = [=, this](const Names& names) {
        if (!names)
            return fail();
        sdk.getSortedChildren(
            place.nodes.front()->getHandle(), SortOrder::CreationTime,
            onSuccess(std::bind_front(&EventReplay::mirrorChildren, this, place.path, *names)));
    };
    runInBackground(this, std::bind_front(namesIn, localRoot / place.path), listCloud);
}

void EventReplay::mirrorChildren(const Path& folder, const std::vector<std::string>& localNames,
                                 const Action& listed) {
    std::map<std::string, NodeList> children;
    for (const std::string& name : localNames)
        children.try_emplace(name);
    const auto nodes = listed->getNodes();
    for (const NodePtr& node : *nodes) {
        // Others choose cloud names too, and one such as ".." would lead out of the folder.
        const std::string& name = node->getName();
        if (children.contains(name) || corvane::toLocalName(name) == name)
            children[name].push_back(node);
    }
    for (auto& [name, versions] : children) {
        steps.emplace_front(std::bind_front(
            &EventReplay::mirror, this,
            Place{listed->getNode()->getHandle(), folder / name, std::move(versions), nullptr}));
    }
    next();
}

void EventReplay::upload(const Place& place) {
    sdk.upload(localRoot / place.path, place.parent, onSuccess([this, place](const Action& uploaded) {
                   if (!place.nodes.empty() && uploaded->getNode())
                       manager.transfers.cleanVersions(&sdk, place.parent, place.path.filename(),
                                                       uploaded->getNode()->getHandle());
                   next();
               }));
}

void EventReplay::next() {
    const auto runStep = [this] {
        if (steps.empty())
            return emit finished(succeeded, surplus);
        const Step step = std::move(steps.front());
        steps.pop_front();
        step();
    };
    QMetaObject::invokeMethod(this, runStep, Qt::QueuedConnection);
}

void EventReplay::fail() {
    succeeded = false;
    next();
}

corvane::ActionListener* EventReplay::onSuccess(Completion completion) {
    return whenFinished(this, [this, completion = std::move(completion)](const Action& action) {
        failed(action) ? fail() : completion(action);
    });
}

corvane::ActionListener* EventReplay::thenNext() {
    return whenFinished(this, [this](const Action& action) {
        // The clean-up after an earlier upload may have taken a version meanwhile.
        failed(action) && !action->getError().is(corvane::Error::NotFound) ? fail() : next();
    });
}
