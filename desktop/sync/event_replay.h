#pragma once

#include "platform/folder_watcher.h"
#include "shell/sdk_calls.h"

#include <deque>

class CloudManager;

namespace corvane {
class Corvane;
}

/// Carries one local change over to the cloud copy of a synchronised folder.
///
/// The disk has moved on since the change was seen, so the change only says where to look: what lies there
/// now is what the cloud gets. Only a deletion deletes, and only at its own path. Whatever else turns out to
/// be surplus is handed back, to be looked at behind the changes that may still move it or upload its
/// successor.
class EventReplay : public QObject {
    Q_OBJECT

public:
    using Path = std::filesystem::path;

    /// `watcher` must outlive this object. Destruction abandons what has not been sent yet.
    EventReplay(CloudManager& manager, const platform::FolderWatcher& watcher, Path localRoot,
                corvane::Handle cloudRoot);

    void start(const platform::FileChange& change);

signals:
    /// Once, from the event loop.
    void finished(bool succeeded, const std::vector<std::filesystem::path>& surplus);

private:
    /// A name in a cloud folder, with the nodes that have it: a folder, the versions of a file, or none.
    struct Place {
        corvane::Handle parent = 0;
        Path path;
        corvane::NodeList nodes;
        corvane::NodeListPtr siblings; ///< All that the folder holds; only after a look-up.
    };
    using Step = std::function<void()>;
    using Found = std::function<void(const Place&)>;

    /// Gives the place of the path or, if the cloud lacks a folder on the way, the place of that.
    void lookUp(const Path& path, Found found);
    void descend(const Place& step, const Path& path, const Found& found);

    void remove(const Path& path, const Place& place);
    void move(const platform::FileChange& change, const Place& from, const Place& to);
    void relocate(const corvane::NodePtr& node, const Place& to, bool renamesFirst);
    void mirror(const Place& place);
    void mirrorFile(const Place& place);
    void mirrorFolder(const Place& place);
    void mirrorChildren(const Path& folder, const std::vector<std::string>& localNames, const Action& listed);
    void upload(const Place& place);

    /// Each step ends in one call of `next` or `fail`. A failure does not hold up the steps that follow.
    void next();
    void fail();
    [[nodiscard]] corvane::ActionListener* onSuccess(Completion completion);
    [[nodiscard]] corvane::ActionListener* thenNext();

    CloudManager& manager;
    corvane::Corvane& sdk;
    const platform::FolderWatcher& watcher;
    Path localRoot;
    corvane::Handle cloudRoot;
    std::deque<Step> steps;
    std::vector<Path> surplus;
    bool succeeded = true;
};
