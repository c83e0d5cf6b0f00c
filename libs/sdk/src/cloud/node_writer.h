#pragma once

#include "cloud/account_state.h"
#include "cloud/key_store.h"
#include "cloud/node_finder.h"
#include "cloud/root_nodes.h"

namespace corvane {

/// Changes the tree, and keeps memory and cache in step:
///
/// - All that lies below a secret space is in memory and has no row. Without a cache that goes for every
/// node.
/// - Any other node has a row. It is in memory as well if it is a root, or if its parent's children are.
///
/// Memory changes at once, and `flush` sends the rows after it. The caller holds a turn of the change queue
/// from the lookups that a change rests on until the flush has answered.
class NodeWriter {
public:
    NodeWriter(NodeTree& tree, RootNodes& roots, CloudCache& cache, const KeyStore& keys,
               const AccountState& account)
        : tree(tree), roots(roots), cache(cache), keys(keys), account(account) {}

    /// `parent` is null for a root; `cached` is the version in the cache, if it was looked up. Refuses a node
    /// that would lie below itself.
    bool store(const MutableNodePtr& node, const NodeData* parent, const NodeData* cached);
    /// A box is as new as its newest record. Gives the box as it is then stored.
    MutableNodePtr noteRecord(const NodeData& record, MutableNodePtr box);
    /// Takes a root that came from the cache.
    void restoreRoot(const MutableNodePtr& root);
    /// With all below it.
    void discard(Handle handle);

    void flush(ChangeQueue::Turn turn, std::function<void()> done);
    void purge();

private:
    void place(const MutableNodePtr& node);
    bool liesInSecretSpace(const NodeData& node) const;
    void placeSecret(const MutableNodePtr& node);
    void placeCached(const MutableNodePtr& node);
    void adopt(const std::vector<Handle>& withdrawn, const MutableNodeList& rows);

    NodeTree& tree;
    RootNodes& roots;
    CloudCache& cache;
    const KeyStore& keys;
    const AccountState& account;
    CloudCache::NodeChanges changes;
};

} // namespace corvane
