#pragma once

#include "cloud/change_queue.h"
#include "cloud/cloud_cache.h"
#include "cloud/node_tree.h"

namespace corvane {

/// Looks nodes up in memory and, failing that, in the cache. What memory holds is answered before the call
/// returns. Lists are the caller's own, and null if the lookup failed.
class NodeFinder {
public:
    using NodeCallback = std::function<void(MutableNodePtr)>;
    using ListCallback = std::function<void(NodeListPtr)>;

    NodeFinder(NodeTree& tree, CloudCache& cache, ChangeQueue& queue)
        : tree(tree), cache(cache), queue(queue) {}

    /// Null if it takes the cache to tell.
    MutableNodePtr peekNode(Handle handle) const;
    NodeListPtr peekChildren(Handle parent) const { return tree.findChildren(parent); }

    void findNode(Handle handle, NodeCallback done);
    /// Gives those that exist.
    void findNodes(const std::vector<Handle>& handles, std::function<void(NodesByHandle)> done);
    /// Children read from the cache stay in memory if their parent is there.
    void findChildren(Handle parent, ListCallback done);

    void findByFullHash(Bytes hash, ListCallback done);
    void findBySparseHash(Bytes hash, ListCallback done);

private:
    void loadChildren(Handle parent, ListCallback done);
    NodeListPtr keepChildren(Handle parent, const MutableNodeList& rows);
    void findByHash(int column, std::string_view kind, Bytes hash, ListCallback done);

    NodeTree& tree;
    CloudCache& cache;
    ChangeQueue& queue;
};

} // namespace corvane
