#include "cloud/node_import.h"

#include "cloud/cipher_work.h"
#include "cloud/encrypted_node_data.h"
#include "cloud/node_decryptor.h"
#include "corvane/log.h"

#include <unordered_set>

namespace corvane {
namespace {

/// Large enough for thread hops not to count, small enough to hold no loop for long.
constexpr std::size_t chunkSize = 2048;

MutableNodePtr findIn(const NodesByHandle& nodes, Handle handle) {
    const auto found = nodes.find(handle);
    return found == nodes.end() ? nullptr : found->second;
}

} // namespace

NodeImport::NodeImport(Context context, EncryptedNodeListPtr given, bool ramOnly, ChangeQueue::Turn turn,
                       NodeFinder::ListCallback done)
    : context(context),
      nodes(listOrEmpty(std::move(given))),
      ramOnly(ramOnly),
      turn(turn),
      done(std::move(done)),
      remaining(*nodes) {}

void NodeImport::start() {
    LOG_INFO("Adding {} nodes", nodes->size());
    known.reserve(nodes->size());
    stored->reserve(nodes->size());
    lookUpChunk();
}

void NodeImport::lookUpChunk() {
    const auto received = remaining.first(std::min(chunkSize, remaining.size()));
    remaining = remaining.subspan(received.size());

    std::vector<Handle> wanted;
    std::unordered_set<Handle> earlier;
    for (const auto& node : received) {
        const auto parent = node->getParentHandle();
        if (!known.contains(parent) && !earlier.contains(parent))
            wanted.push_back(parent);
        if (!ramOnly)
            wanted.push_back(node->getHandle());
        earlier.insert(node->getHandle());
    }
    context.finder.findNodes(wanted,
                             std::bind_front(&NodeImport::decryptChunk, shared_from_this(), received));
}

void NodeImport::decryptChunk(std::span<const EncryptedNodePtr> received, const NodesByHandle& found) {
    Chunk chunk;
    chunk.reserve(received.size());
    for (const auto& node : received) {
        auto parent = findIn(known, node->getParentHandle());
        if (!parent) {
            parent = findIn(found, node->getParentHandle());
            if (parent)
                known[parent->getHandle()] = parent;
        }
        if (!parent && !node->isRoot()) {
            LOG_DEBUG("Parent node not found in addNode {}", node->getParentHandle());
            continue;
        }
        chunk.push_back({node, std::move(parent), ramOnly ? nullptr : findIn(found, node->getHandle())});
        if (node->getHandle() != 0)
            known[node->getHandle()] = node;
    }

    auto decrypt = [decryptor = NodeDecryptor(context.crypto, context.keys.getRing()),
                    chunk = std::move(chunk)]() mutable {
        for (auto& item : chunk)
            item.usable = decryptor.decrypt(*item.node, item.parent.get());
        return std::move(chunk);
    };
    runCipherWork(context.crypto, isQuickToCipher(received), std::move(decrypt),
                  std::bind_front(&NodeImport::storeChunk, shared_from_this()));
}

void NodeImport::storeChunk(const Chunk& chunk) {
    if (turn.isAbandoned())
        return finish();

    for (const auto& item : chunk) {
        if (storeItem(item)) {
            stored->push_back(item.node);
        } else {
            LOG_DEBUG("Removing unknown node from addNodes result {}", item.node->getHandle());
            known.erase(item.node->getHandle());
        }
    }

    // Writes answer in their order, so only the last is waited for.
    if (remaining.empty())
        return context.writer.flush(turn, std::bind_front(&NodeImport::finish, shared_from_this()));
    context.writer.flush(turn, [] {});
    lookUpChunk();
}

bool NodeImport::storeItem(const Item& item) {
    const auto& node = item.node;
    if (!item.usable) {
        LOG_ERROR("Unable to decrypt node {}", node->getHandle());
        return false;
    }
    const auto parent = known.find(node->getParentHandle());
    const bool parentLeftOut = !node->isRoot() && parent == known.end();
    if (parentLeftOut || !context.writer.store(node, item.parent.get(), item.cached.get()))
        return false;
    if (node->hasName() && isRecordInBox(*node, item.parent.get()))
        parent->second = context.writer.noteRecord(*node, parent->second);
    return true;
}

void NodeImport::finish() {
    if (turn.isAbandoned())
        stored->clear();
    LOG_INFO("Addition of {} nodes finished", nodes->size());
    context.writer.purge();
    done(std::move(stored));
    turn.end();
}

} // namespace corvane
