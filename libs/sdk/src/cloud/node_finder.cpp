#include "cloud/node_finder.h"

#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <set>

namespace corvane {
namespace {

NodeListPtr listOf(const MutableNodeList& rows) {
    return std::make_shared<NodeList>(rows.begin(), rows.end());
}

} // namespace

MutableNodePtr NodeFinder::peekNode(Handle handle) const {
    auto node = tree.find(handle);
    return node ? node : cache.findRecentNode(handle);
}

void NodeFinder::findNode(Handle handle, NodeCallback done) {
    if (auto node = peekNode(handle); node || handle == 0)
        return done(std::move(node));
    cache.findNodes({handle}, [handle, done = std::move(done)](MutableNodeList rows) {
        rows.empty() ? LOG_DEBUG("[cloud] Node not found: {}", handle)
                     : LOG_DEBUG("[cloud] Node found in database: {}", handle);
        done(rows.empty() ? nullptr : std::move(rows.front()));
    });
}

void NodeFinder::findNodes(const std::vector<Handle>& handles, std::function<void(NodesByHandle)> done) {
    NodesByHandle found;
    std::set<Handle> missing;
    for (const auto handle : handles) {
        if (auto node = peekNode(handle))
            found[handle] = std::move(node);
        else if (handle != 0)
            missing.insert(handle);
    }
    if (missing.empty())
        return done(std::move(found));

    cache.findNodes({missing.begin(), missing.end()},
                    [found = std::move(found), done = std::move(done)](const MutableNodeList& rows) mutable {
                        for (const auto& row : rows)
                            found[row->getHandle()] = row;
                        done(std::move(found));
                    });
}

void NodeFinder::findChildren(Handle parent, ListCallback done) {
    LOG_DEBUG("Getting child nodes of {}", parent);
    if (auto children = peekChildren(parent))
        return done(std::move(children));

    // In a turn, because a child that came or went during the search would be missed for good.
    queue.add([this, parent, done = std::move(done)](ChangeQueue::Turn turn) {
        loadChildren(parent, [turn, done](NodeListPtr children) {
            done(turn.isAbandoned() ? nullptr : std::move(children));
            turn.end();
        });
    });
}

void NodeFinder::loadChildren(Handle parent, ListCallback done) {
    if (auto children = peekChildren(parent))
        return done(std::move(children));

    auto onRows = [this, parent, done](const std::optional<MutableNodeList>& rows) {
        if (!rows)
            LOG_ERROR("Error searching by parent id");
        done(rows ? keepChildren(parent, *rows) : nullptr);
    };
    findNode(parent, [this, parent, done, onRows = std::move(onRows)](const MutableNodePtr& node) {
        if (node)
            return cache.findChildren(parent, onRows);
        LOG_DEBUG("Node not found getting child nodes of {}", parent);
        done(nullptr);
    });
}

NodeListPtr NodeFinder::keepChildren(Handle parent, const MutableNodeList& rows) {
    LOG_DEBUG("{} child nodes from database: {}", rows.size(), parent);
    if (tree.contains(parent)) {
        for (const auto& row : rows) {
            if (!tree.contains(row->getHandle()))
                tree.putRow(row);
        }
        tree.setChildrenInRam(parent);
        tree.purge();
    }
    return listOf(rows);
}

void NodeFinder::findByFullHash(Bytes hash, ListCallback done) {
    findByHash(MutableNodeData::fullHashColumn, "full", std::move(hash), std::move(done));
}

void NodeFinder::findBySparseHash(Bytes hash, ListCallback done) {
    findByHash(MutableNodeData::sparseHashColumn, "sparse", std::move(hash), std::move(done));
}

void NodeFinder::findByHash(int column, std::string_view kind, Bytes hash, ListCallback done) {
    if (!cache.isOpen()) {
        LOG_ERROR("No database available for {} hash node list search", kind);
        return done(listOf({}));
    }
    cache.findByHash(column, std::move(hash),
                     [kind, done = std::move(done)](const std::optional<MutableNodeList>& rows) {
                         if (!rows)
                             LOG_ERROR("Error searching by {} hash", kind);
                         done(rows ? listOf(*rows) : nullptr);
                     });
}

} // namespace corvane
