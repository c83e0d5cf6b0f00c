#include "cloud/node_tree.h"

#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <queue>
#include <utility>

namespace corvane {
namespace {

/// A node without children in memory. The greatest is purged first: the deepest, then the lowest handle.
struct Leaf {
    bool operator<(const Leaf& other) const {
        return depth != other.depth ? depth < other.depth : handle > other.handle;
    }

    uint8_t depth;
    Handle handle;
};

} // namespace

MutableNodePtr NodeTree::Entry::getNode() const {
    if (const auto* packed = std::get_if<PackedRow>(&node)) {
        auto whole = std::make_shared<MutableNodeData>();
        packed->unpackInto(*whole);
        node = std::move(whole);
    }
    return std::get<MutableNodePtr>(node);
}

void NodeTree::Entry::forEachChild(auto visit) const {
    for (const Entry* child = firstChild; child; child = child->next == firstChild ? nullptr : child->next)
        visit(*child);
}

void NodeTree::Entry::attachTo(Entry& newParent) {
    parent = &newParent;
    if (!parent->firstChild) {
        parent->firstChild = previous = next = this;
        return;
    }
    next = parent->firstChild;
    previous = std::exchange(next->previous, this);
    previous->next = this;
}

void NodeTree::Entry::detach() {
    if (!parent)
        return;
    if (parent->firstChild == this)
        parent->firstChild = next == this ? nullptr : next;
    previous->next = next;
    next->previous = previous;
    parent = nullptr;
}

const NodeTree::Entry* NodeTree::findEntry(Handle handle) const {
    const auto found = entries.find(handle);
    return found == entries.end() ? nullptr : &found->second;
}

MutableNodePtr NodeTree::find(Handle handle) const {
    const auto* entry = findEntry(handle);
    return entry ? entry->getNode() : nullptr;
}

NodeListPtr NodeTree::findChildren(Handle parent) const {
    const auto* entry = findEntry(parent);
    if (!entry || !entry->childrenInRam)
        return nullptr;
    auto children = std::make_shared<NodeList>();
    entry->forEachChild([&](const Entry& child) { children->push_back(child.getNode()); });
    return children;
}

MutableNodeList NodeTree::findSubtree(Handle handle) const {
    MutableNodeList nodes;
    std::queue<const Entry*> unvisited;
    if (const auto* top = findEntry(handle))
        unvisited.push(top);
    for (; !unvisited.empty(); unvisited.pop()) {
        nodes.push_back(unvisited.front()->getNode());
        unvisited.front()->forEachChild([&](const Entry& child) { unvisited.push(&child); });
    }
    return nodes;
}

bool NodeTree::isWithin(Handle handle, Handle ancestor) const {
    const auto* top = findEntry(ancestor);
    if (!top)
        return false;
    const auto* entry = findEntry(handle);
    while (entry && entry != top)
        entry = entry->parent;
    return entry == top;
}

void NodeTree::put(MutableNodePtr node) {
    Entry& entry = place(*node);
    entry.node = std::move(node);
}

void NodeTree::putRow(MutableNodePtr row) {
    if (row->isFile())
        place(*row).node = PackedRow(*row);
    else
        put(std::move(row));
}

NodeTree::Entry& NodeTree::place(const NodeData& node) {
    Entry& entry = entries[node.getHandle()];
    entry.handle = node.getHandle();
    entry.depth = node.getDepth();
    entry.detach();
    if (!node.isRoot())
        entry.attachTo(entries.at(node.getParentHandle()));
    return entry;
}

void NodeTree::erase(Handle handle) {
    const auto found = entries.find(handle);
    if (found == entries.end())
        return;
    evictChildren(found->second);
    found->second.detach();
    entries.erase(found);
}

void NodeTree::evictChildren(Entry& parent) {
    parent.childrenInRam = false;
    // Down to a leaf and back, so that a deep tree needs no stack.
    for (Entry* entry = &parent; parent.firstChild;) {
        while (entry->firstChild)
            entry = entry->firstChild;
        Entry* const leaf = std::exchange(entry, entry->parent);
        leaf->detach();
        entries.erase(Handle{leaf->handle});
    }
}

void NodeTree::clear() {
    entries.clear();
    allowance = 0;
}

bool NodeTree::hasChildrenInRam(Handle handle) const {
    const auto* entry = findEntry(handle);
    return entry && entry->childrenInRam;
}

void NodeTree::setChildrenInRam(Handle handle) {
    if (const auto found = entries.find(handle); found != entries.end())
        found->second.childrenInRam = true;
}

bool NodeTree::isSecret(Handle handle) const {
    const auto* entry = findEntry(handle);
    return entry && entry->secret;
}

void NodeTree::setSecret(Handle handle, bool secret) {
    entries.at(handle).secret = secret;
}

void NodeTree::purge() {
    if (getExcess() <= limits.margin)
        return;
    LOG_DEBUG("Purging exceeding nodes from RAM: {} {} {}", size(), allowance, getExcess());

    std::priority_queue<Leaf> leaves;
    for (const auto& [handle, entry] : entries) {
        if (!entry.firstChild && !entry.secret)
            leaves.push({entry.depth, handle});
    }

    while (getExcess() > -limits.margin && !leaves.empty()) {
        const auto leaf = leaves.top();
        leaves.pop();
        const auto* entry = findEntry(leaf.handle);
        if (!entry)
            continue; // It went with a sibling.
        auto* parent = entry->parent;
        if (!parent) {
            allowance += limits.margin;
            LOG_WARN("Unable to purge exceeding nodes. Allowing {} extra nodes.", allowance);
            break;
        }
        LOG_TRACE("Purging parent {} due to leaf node {} of level {}", parent->handle, leaf.handle,
                  leaf.depth);
        evictChildren(*parent);
        leaves.push({parent->depth, parent->handle});
    }
    LOG_DEBUG("Remaining nodes in RAM: {}", size());
}

} // namespace corvane
