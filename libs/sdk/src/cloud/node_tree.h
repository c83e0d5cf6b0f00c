#pragma once

#include "cloud/cloud_types.h"

#include <list>

namespace corvane {

/// The part of the node tree that is in memory. Every node in it but a root has its parent in it.
class NodeTree {
public:
    /// A purge starts above `target + margin` nodes and ends at `target - margin`.
    struct Limits {
        std::ptrdiff_t target = 150'000;
        std::ptrdiff_t margin = 37'500;
    };

    NodeTree() = default;
    explicit NodeTree(Limits limits) : limits(limits) {}

    std::size_t size() const { return entries.size(); }
    MutableNodePtr find(Handle handle) const;
    /// In the order in which they were stored; null unless all of them are in memory.
    NodeListPtr findChildren(Handle parent) const;
    /// The node and those below it that are in memory, parents first.
    MutableNodeList findSubtree(Handle handle) const;
    bool isWithin(Handle handle, Handle ancestor) const;

    /// Replaces an earlier version, whose children stay. The parent is in memory and not below the node.
    void put(MutableNodePtr node);
    /// With all below it.
    void erase(Handle handle);
    void clear();

    bool hasChildrenInRam(Handle handle) const;
    void setChildrenInRam(Handle handle);

    /// What lies in a secret space exists in memory only, and so is never purged.
    bool isSecret(Handle handle) const;
    void setSecret(Handle handle, bool secret);

    /// Evicts groups of siblings, deepest first, if there are too many nodes.
    void purge();

private:
    struct Entry;
    using Children = std::list<Entry*>;

    struct Entry {
        MutableNodePtr node;
        Entry* parent = nullptr;
        Children::iterator placeInParent;
        Children children;
        bool childrenInRam = false;
        bool secret = false;
    };

    const Entry* findEntry(Handle handle) const;
    static void detach(Entry& entry);
    void evictChildren(Entry& parent);
    std::ptrdiff_t getExcess() const { return std::ssize(entries) - allowance - limits.target; }

    Limits limits;
    std::unordered_map<Handle, Entry> entries;
    std::ptrdiff_t allowance = 0; ///< Raises the limits when what is left cannot be purged.
};

} // namespace corvane
