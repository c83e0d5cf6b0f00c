#pragma once

#include "cloud/cloud_types.h"
#include "data/packed_row.h"

#include <variant>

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
    bool contains(Handle handle) const { return entries.contains(handle); }
    MutableNodePtr find(Handle handle) const;
    /// In the order in which they were stored; null unless all of them are in memory.
    NodeListPtr findChildren(Handle parent) const;
    /// The node and those below it that are in memory, parents first.
    MutableNodeList findSubtree(Handle handle) const;
    bool isWithin(Handle handle, Handle ancestor) const;

    /// Replaces an earlier version, whose children stay. The parent is in memory and not below the node.
    void put(MutableNodePtr node);
    /// The same for a node that was read from the cache. Most files are listed once and never looked at
    /// again, so a file is kept packed, in less than half the memory, until it is next found.
    void putRow(MutableNodePtr row);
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
    struct Entry {
        MutableNodePtr getNode() const;
        /// In the order in which they were stored.
        void forEachChild(auto visit) const;
        void attachTo(Entry& newParent);
        void detach();

        mutable std::variant<MutableNodePtr, PackedRow> node;
        Handle handle = 0;
        Entry* parent = nullptr;
        Entry* firstChild = nullptr;
        // Siblings form a ring.
        Entry* previous = nullptr;
        Entry* next = nullptr;
        uint8_t depth = 0;
        bool childrenInRam = false;
        bool secret = false;
    };

    const Entry* findEntry(Handle handle) const;
    Entry& place(const NodeData& node);
    void evictChildren(Entry& parent);
    std::ptrdiff_t getExcess() const { return std::ssize(entries) - allowance - limits.target; }

    Limits limits;
    std::unordered_map<Handle, Entry> entries;
    std::ptrdiff_t allowance = 0; ///< Raises the limits when what is left cannot be purged.
};

} // namespace corvane
