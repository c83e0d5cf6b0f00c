#pragma once

#include "corvane/error.h"
#include "corvane/sort_order.h"

#include <deque>
#include <functional>

namespace corvane {

class ApiManager;

/// Goes through a cloud tree and gives each folder, and each file in its current version, a local path of its
/// own below the top folder's. Main loop only.
class CloudTreeWalk final : public std::enable_shared_from_this<CloudTreeWalk> {
public:
    /// Is never called from inside `start`.
    class Listener {
    public:
        /// Nothing in the folder is reported before `proceed` is called, at once or later.
        virtual void onFolderFound(const std::string& path, bool isEmpty, std::function<void()> proceed) = 0;
        virtual void onFileFound(const NodePtr& file, const std::string& path) = 0;
        /// A folder cannot be listed. The walk has stopped.
        virtual void onWalkFailed(Error error) = 0;
        virtual void onWalkFinished() = 0;

    protected:
        ~Listener() = default;
    };

    /// Among the children of one name, the first in this order is the current one.
    static constexpr SortOrder precedence = SortOrder::CreationTimeReversed;

    /// The list is null if there is an error.
    using ChildrenCallback = std::function<void(NodeListPtr children, Error error)>;
    /// Answers in a later task of the main loop, in the order of `precedence`.
    using Lister = std::function<void(const NodePtr& folder, ChildrenCallback done)>;

    /// Lists from the engine's cloud model, and asks the service for what the model lacks.
    static Lister listFromModel(ApiManager& api);

    /// `logTag` is a literal.
    CloudTreeWalk(Lister lister, Listener& listener, std::string_view logTag);

    void start(NodePtr folder, std::string path);

    /// The listener hears nothing more, and may be destroyed.
    void stop() { listener = nullptr; }

private:
    struct Folder {
        NodePtr node;
        std::string path;
    };

    void advance();
    void announceFolder(const Folder& folder, NodeListPtr children, Error error);
    void visitChildren(const std::string& path, const NodeListPtr& children);

    const Lister lister;
    Listener* listener;
    const std::string_view logTag;
    std::deque<Folder> waitingFolders;
    std::size_t activeFolders = 0;
};

} // namespace corvane
