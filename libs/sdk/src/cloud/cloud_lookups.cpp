#include "cloud/cloud_components.h"

#include "cloud/node_order.h"
#include "cloud/node_paths.h"
#include "cloud/tree_walks.h"
#include "corvane/log.h"
#include "data/mutable_node_data.h"

namespace corvane {
namespace {

// How far below the register root and the contacts root secure mail lies.
constexpr int receivedRecordDepth = 2;
constexpr int outboxDepth = 2;
constexpr int sentRecordDepth = 3;

Cloud::NodeListCallback sorted(SortOrder order, Cloud::NodeListCallback done) {
    return [order, done = std::move(done)](NodeListPtr nodes) {
        if (nodes)
            sortNodes(*nodes, order);
        done(std::move(nodes));
    };
}

/// What the log says when a search by content fails, and when it finds nothing.
struct Likeness {
    std::string_view failed;
    std::string_view notFound;
};

constexpr Likeness identical{"Error searching identical node", "Identical node not found"};
constexpr Likeness similar{"Error searching similar node", "Similar node not found"};

/// Of matches from one second, the last.
Cloud::NodeListCallback newest(Likeness kind, NodeFilter matches, Cloud::NodeCallback done) {
    return [kind, matches = std::move(matches), done = std::move(done)](const NodeListPtr& nodes) {
        NodePtr best;
        const auto candidates = listOrEmpty(nodes);
        for (const auto& node : *candidates) {
            if (matches(*node) && (!best || node->getCreationTime() >= best->getCreationTime()))
                best = node;
        }
        if (!best)
            nodes ? LOG_DEBUG("{}", kind.notFound) : LOG_ERROR("{}", kind.failed);
        done(std::move(best));
    };
}

Handle handleOf(const NodePtr& node) {
    return node ? node->getHandle() : 0;
}

void listForCopy(NodeFinder& finder, Handle handle, Handle newParent, std::optional<NodeType> newType,
                 Cloud::NodeListCallback done) {
    finder.findNode(handle, [=, &finder](const NodePtr& node) {
        if (!node)
            return done(nullptr);
        auto copy = std::make_shared<MutableNodeData>(*node);
        copy->setType(newType.value_or(node->getType()));
        copy->setParentHandle(newParent);
        copy->setSynced(false);
        if (copy->isNotFile())
            copy->setKey(std::nullopt);
        walk::descendants(finder, handle, std::make_shared<NodeList>(1, std::move(copy)), done);
    });
}

} // namespace

NodePtr Cloud::getRootNode(NodeType type) const {
    return components->roots.getFixed(type);
}

NodeListPtr Cloud::getRootNodes() const {
    return components->roots.listFixed();
}

MutableNodePtr Cloud::getCloudRoot() const {
    return components->roots.getFixed(NodeType::CloudRoot);
}

NodePtr Cloud::getOpenSecret(Handle handle) const {
    return components->roots.getSpace(NodeType::Secret, handle);
}

NodePtr Cloud::getSharedDrive(Handle handle) const {
    return components->roots.getSpace(NodeType::SharedDrive, handle);
}

NodeListPtr Cloud::getOpenSecrets() const {
    return components->roots.listSpaces(NodeType::Secret);
}

NodeListPtr Cloud::getSharedDrives() const {
    return components->roots.listSpaces(NodeType::SharedDrive);
}

void Cloud::getNodeById(Handle handle, MutableNodeCallback done) {
    components->finder.findNode(handle, components->later(std::move(done)));
}

void Cloud::getChildren(Handle parent, NodeListCallback done, NodeFilter filter, SortOrder order) {
    done = sorted(order, components->later(std::move(done)));
    components->finder.findChildren(
        parent, [filter = std::move(filter), done = std::move(done)](NodeListPtr children) {
            if (children && filter)
                std::erase_if(*children, [&](const NodePtr& child) { return !filter(*child); });
            done(std::move(children));
        });
}

void Cloud::getAllChildren(Handle parent, NodeListCallback done, SortOrder order) {
    getChildren(parent, std::move(done), {}, order);
}

void Cloud::getFileChildren(Handle parent, NodeListCallback done, SortOrder order) {
    getChildren(parent, std::move(done), &NodeData::isFile, order);
}

void Cloud::getNonFileChildren(Handle parent, NodeListCallback done, SortOrder order) {
    getChildren(parent, std::move(done), &NodeData::isNotFile, order);
}

void Cloud::getNodeByName(Handle parent, std::string name, NodeCallback done) {
    done = components->later(std::move(done));
    components->finder.findChildren(
        parent, [name = std::move(name), done = std::move(done)](const NodeListPtr& children) {
            done(children ? currentNodeNamed(name, *children) : nullptr);
        });
}

void Cloud::getChildrenByName(Handle parent, std::function<void(NodesByNamePtr)> done) {
    components->finder.findChildren(
        parent, [done = components->later(std::move(done))](const NodeListPtr& children) {
            done(children ? std::make_shared<NodesByName>(currentNodesByName(*children)) : nullptr);
        });
}

void Cloud::getSubtree(Handle handle, NodeListPtr nodes, NodeListCallback done) {
    walk::descendants(components->finder, handle, std::move(nodes), components->later(std::move(done)));
}

void Cloud::isDescendant(Handle ancestor, Handle node, std::function<void(bool, bool)> done) {
    done = components->later(std::move(done));
    if (node == ancestor || node == 0)
        return done(true, node == ancestor);
    walk::ancestors(components->finder, node, ancestor, [ancestor, done](const NodeList& chain) {
        if (chain.empty())
            return done(false, false);
        const auto& top = *chain.back();
        const bool inside = top.getHandle() == ancestor || top.getParentHandle() == ancestor;
        done(inside || top.isRoot(), inside);
    });
}

void Cloud::getReceivedRecords(NodeListCallback done, SortOrder order) {
    walk::level(components->finder, handleOf(getRootNode(NodeType::RegisterRoot)), receivedRecordDepth,
                sorted(order, components->later(std::move(done))));
}

void Cloud::getOutboxes(NodeListCallback done, SortOrder order) {
    walk::level(components->finder, handleOf(getRootNode(NodeType::ContactRoot)), outboxDepth,
                sorted(order, components->later(std::move(done))));
}

void Cloud::getSentRecords(NodeListCallback done, SortOrder order) {
    walk::level(components->finder, handleOf(getRootNode(NodeType::ContactRoot)), sentRecordDepth,
                sorted(order, components->later(std::move(done))));
}

void Cloud::getNodesByFullHash(Bytes hash, NodeListCallback done) {
    components->finder.findByFullHash(std::move(hash), components->later(std::move(done)));
}

void Cloud::getNodesBySparseHash(Bytes hash, NodeListCallback done) {
    components->finder.findBySparseHash(std::move(hash), components->later(std::move(done)));
}

void Cloud::getIdenticalNode(Bytes fullHash, uint64_t size, NodeCallback done) {
    const auto isIdentical = [size](const NodeData& node) { return node.getSize() == size; };
    components->finder.findByFullHash(std::move(fullHash),
                                      newest(identical, isIdentical, components->later(std::move(done))));
}

void Cloud::getSimilarNode(Bytes sparseHash, uint64_t size, int64_t modificationTime, NodeCallback done) {
    const auto isSimilar = [size, modificationTime](const NodeData& node) {
        return node.getSize() == size && node.getModificationTime() == modificationTime;
    };
    components->finder.findBySparseHash(std::move(sparseHash),
                                        newest(similar, isSimilar, components->later(std::move(done))));
}

void Cloud::getNodeByPath(std::string path, PathCallback done) {
    auto [root, names] = parsePath(path, components->roots);
    resolvePathComponents(handleOf(root), std::move(names), std::move(done));
}

void Cloud::resolvePathComponents(Handle start, std::string rest, PathCallback done) {
    walk::path(components->finder, start, std::move(rest), components->later(std::move(done)));
}

void Cloud::getNodeByRelativePath(Handle start, std::string rest, NodeCallback done) {
    walk::path(components->finder, start, std::move(rest),
               [done = components->later(std::move(done))](NodePtr deepest, const std::string& remainder) {
                   done(remainder.empty() ? std::move(deepest) : nullptr);
               });
}

void Cloud::getNodePath(Handle handle, std::function<void(std::string)> done) {
    walk::ancestors(
        components->finder, handle, 0,
        [done = components->later(std::move(done))](const NodeList& chain) { done(formatPath(chain)); });
}

void Cloud::createCopyNodeList(Handle handle, Handle newParent, NodeListCallback done) {
    listForCopy(components->finder, handle, newParent, std::nullopt, components->later(std::move(done)));
}

void Cloud::createShareNodeList(Handle handle, Handle newParent, NodeListCallback done) {
    listForCopy(components->finder, handle, newParent, NodeType::Share, components->later(std::move(done)));
}

} // namespace corvane
