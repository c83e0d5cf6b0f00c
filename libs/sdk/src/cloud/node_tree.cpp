#include "cloud/node_tree.h"

#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <queue>

namespace corvane {
namespace {

/// A node without children in memory. The greatest is purged first: the deepest, then the lowest handle.
struct Leaf {
    explicit Leaf(const NodeData& node) : depth(node.getDepth()), handle(node.getHandle()) {}

    bool operator<(const Leaf& other) const {
        return depth != other.depth ? depth < other.depth : handle > other.handle;
    }

    uint8_t depth;
    Handle handle;
};

} // namespace

const NodeTree::Entry* NodeTree::findEntry(Handle handle) const {
    const auto found = entries.find(handle);
    return found == entries.end() ? nullptr : &found->second;
}

MutableNodePtr NodeTree::find(Handle handle) const {
    const auto* entry = findEntry(handle);
    return entry ? entry->node : nullptr;
}

NodeListPtr NodeTree::findChildren(Handle parent) const {
    const auto* entry = findEntry(parent);
    if (!entry || !entry->childrenInRam)
        return nullptr;
    auto children = std::make_shared<NodeList>();
    children->reserve(entry->children.size());
    for (const auto* child : entry->children)
        children->push_back(child->node);
    return children;
}

MutableNodeList NodeTree::findSubtree(Handle handle) const {
    MutableNodeList nodes;
    std::queue<const Entry*> unvisited;
    if (const auto* top = findEntry(handle))
        unvisited.push(top);
    for (; !unvisited.empty(); unvisited.pop()) {
        nodes.push_back(unvisited.front()->node);
        for (const auto* child : unvisited.front()->children)
            unvisited.push(child);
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
    auto& entry = entries[node->getHandle()];
    detach(entry);
    if (!node->isRoot()) {
        entry.parent = &entries.at(node->getParentHandle());
        entry.placeInParent = entry.parent->children.insert(entry.parent->children.end(), &entry);
    }
    entry.node = std::move(node);
}

void NodeTree::detach(Entry& entry) {
    if (entry.parent)
        std::exchange(entry.parent, nullptr)->children.erase(entry.placeInParent);
}

void NodeTree::erase(Handle handle) {
    const auto found = entries.find(handle);
    if (found == entries.end())
        return;
    evictChildren(found->second);
    detach(found->second);
    entries.erase(found);
}

void NodeTree::evictChildren(Entry& parent) {
    parent.childrenInRam = false;
    for (auto evicted = std::exchange(parent.children, {}); !evicted.empty(); evicted.pop_front()) {
        evicted.splice(evicted.end(), evicted.front()->children);
        entries.erase(evicted.front()->node->getHandle());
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
        if (entry.children.empty() && !entry.secret)
            leaves.emplace(*entry.node);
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
        LOG_TRACE("Purging parent {} due to leaf node {} of level {}", parent->node->getHandle(), leaf.handle,
                  leaf.depth);
        evictChildren(*parent);
        leaves.emplace(*parent->node);
    }
    LOG_DEBUG("Remaining nodes in RAM: {}", size());
}

} // namespace corvane
