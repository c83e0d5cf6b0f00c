#include "cloud/node_writer.h"

#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <utility>

namespace corvane {
namespace {

/// What a secret space or shared drive is called when it came without its name.
constexpr std::string_view nameOfUnnamedSpace = "Invalid name";

void inherit(MutableNodeData& node, const NodeData& previous) {
    if (previous.isFull() && !node.isFull())
        node.setFull(true);
    if (node.isSecretOrSharedDrive() && node.getName() == nameOfUnnamedSpace)
        node.setName(previous.getName());
}

uint8_t depthBelow(const NodeData& parent) {
    return parent.getDepth() == NodeData::unknownDepth ? NodeData::unknownDepth : parent.getDepth() + 1;
}

} // namespace

bool NodeWriter::store(const MutableNodePtr& node, const NodeData* parent, const NodeData* cached) {
    const auto handle = node->getHandle();
    const auto parentHandle = node->getParentHandle();
    if (handle == 0 || handle == parentHandle || tree.isWithin(parentHandle, handle)) {
        LOG_ERROR("[cloud] Node {} cannot be stored below {}", handle, parentHandle);
        return false;
    }

    const auto inMemory = tree.find(handle);
    const auto* previous = inMemory ? inMemory.get() : cached;
    LOG_TRACE("[cloud] {} node: {} Type: {}", previous ? "Updating" : "Adding", handle, node->getType());
    if (previous)
        inherit(*node, *previous);
    node->setDepth(node->isRoot() ? 0 : depthBelow(*parent));
    place(node);
    return true;
}

MutableNodePtr NodeWriter::noteRecord(const NodeData& record, MutableNodePtr box) {
    if (box->getCreationTime() >= record.getCreationTime())
        return box;
    auto newer = std::make_shared<MutableNodeData>(*box);
    newer->setDepth(box->getDepth());
    newer->setCreationTime(record.getCreationTime());
    place(newer);
    return newer;
}

void NodeWriter::restoreRoot(const MutableNodePtr& root) {
    tree.put(root);
    roots.place(root, account.hasAccount());
}

void NodeWriter::place(const MutableNodePtr& node) {
    if (node->isRoot())
        roots.place(node, account.hasAccount());

    if (!cache.isOpen()) {
        tree.put(node);
        tree.setChildrenInRam(node->getHandle());
    } else if (liesInSecretSpace(*node)) {
        placeSecret(node);
    } else {
        placeCached(node);
    }
}

// The place decides, not the node's filesystem: the contents of a moved folder keep theirs.
bool NodeWriter::liesInSecretSpace(const NodeData& node) const {
    if (!node.isRoot())
        return tree.isSecret(node.getParentHandle());
    return node.getType() == NodeType::Secret ||
           keys.getRing()->getFilesystemType(node.getFilesystem()) == NodeType::Secret;
}

void NodeWriter::placeSecret(const MutableNodePtr& node) {
    tree.put(node);
    if (tree.isSecret(node->getHandle()))
        return;
    // It may have been moved here, and then it and its contents have rows.
    for (const auto& member : tree.findSubtree(node->getHandle())) {
        tree.setSecret(member->getHandle(), true);
        changes.withdrawn.push_back(member->getHandle());
    }
}

void NodeWriter::placeCached(const MutableNodePtr& node) {
    if (tree.isSecret(node->getHandle())) {
        for (const auto& member : tree.findSubtree(node->getHandle())) {
            tree.setSecret(member->getHandle(), false);
            if (member->getHandle() != node->getHandle())
                changes.written.push_back(member);
        }
    }
    changes.written.push_back(node);
    if (node->isRoot() || tree.hasChildrenInRam(node->getParentHandle()))
        tree.put(node);
    else
        tree.erase(node->getHandle());
}

void NodeWriter::discard(Handle handle) {
    LOG_DEBUG("[cloud] Removing node: {}", handle);
    if (!tree.isSecret(handle))
        changes.removed.push_back(handle);
    tree.erase(handle);
}

void NodeWriter::flush(ChangeQueue::Turn turn, std::function<void()> done) {
    auto onApplied = [this, turn, withdrawn = changes.withdrawn,
                      done = std::move(done)](const MutableNodeList& rows) {
        if (!turn.isAbandoned())
            adopt(withdrawn, rows);
        done();
    };
    cache.apply(std::exchange(changes, {}), std::move(onApplied));
}

void NodeWriter::adopt(const std::vector<Handle>& withdrawn, const MutableNodeList& rows) {
    for (const auto handle : withdrawn)
        tree.setChildrenInRam(handle);
    for (const auto& row : rows) {
        if (tree.find(row->getHandle()) || !tree.isSecret(row->getParentHandle()))
            continue;
        tree.put(row);
        tree.setSecret(row->getHandle(), true);
        tree.setChildrenInRam(row->getHandle());
    }
}

void NodeWriter::purge() {
    if (cache.isOpen())
        tree.purge();
}

} // namespace corvane
