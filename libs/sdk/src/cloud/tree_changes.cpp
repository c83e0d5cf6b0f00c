#include "cloud/tree_changes.h"

#include "cloud/node_import.h"
#include "corvane/log.h"
#include "data/mutable_node_data.h"

namespace corvane {
namespace {

NodeFinder::NodeCallback ignoringNode(std::function<void()> done) {
    return [done = std::move(done)](const MutableNodePtr&) { done(); };
}

} // namespace

void TreeChanges::add(EncryptedNodeListPtr nodes, bool ramOnly, NodeFinder::ListCallback done) {
    queue.add([this, nodes = std::move(nodes), ramOnly, done = std::move(done)](ChangeQueue::Turn turn) {
        const NodeImport::Context context{crypto, keys, finder, writer};
        std::make_shared<NodeImport>(context, nodes, ramOnly, turn, done)->start();
    });
}

void TreeChanges::update(MutableNodePtr node, bool ramOnly, NodeCallback done) {
    begin(ramOnly ? 0 : node->getHandle(), std::move(done),
          [this, node](const Change& change, NodePtr cached) {
              findParentAndStore(change, node, std::move(cached));
          });
}

void TreeChanges::edit(Handle handle, std::function<bool(MutableNodeData&)> alter, NodeCallback done) {
    begin(handle, std::move(done),
          [this, handle, alter = std::move(alter)](const Change& change, NodePtr current) {
              auto copy = current ? std::make_shared<MutableNodeData>(*current) : nullptr;
              if (copy && alter(*copy))
                  return findParentAndStore(change, std::move(copy), std::move(current));
              LOG_DEBUG("[cloud] Node to change not found: {}", handle);
              finish(change);
          });
}

void TreeChanges::noteRecord(NodePtr record) {
    begin(record->getParentHandle(), ignoringNode([] {}),
          [this, record](const Change& change, MutableNodePtr box) {
              if (box)
                  writer.noteRecord(*record, std::move(box));
              finish(change);
          });
}

void TreeChanges::remove(Handle handle, Callback done) {
    begin(handle, ignoringNode(std::move(done)), [this, handle](const Change& change, const NodePtr& node) {
        if (!node)
            LOG_DEBUG("[cloud] Node not found in removeNode {}", handle);
        else if (node->isRoot() && !node->isSecretOrSharedDrive())
            LOG_WARN("[cloud] Trying to delete a root node {}", handle);
        else
            writer.discard(handle);
        finish(change);
    });
}

void TreeChanges::closeSpace(NodeType kind, Handle handle, Callback done) {
    begin(0, ignoringNode(std::move(done)), [this, kind, handle](const Change& change, const NodePtr&) {
        if (roots.getSpace(kind, handle)) {
            roots.removeSpace(handle);
            writer.discard(handle);
            keys.removeStartedBy(handle, [](bool) {});
        }
        finish(change);
    });
}

/// Waits for the turn, and starts with the node that the change is about, if it names one.
void TreeChanges::begin(Handle subject, NodeCallback done, Step step) {
    queue.add([this, subject, done = std::move(done), step = std::move(step)](ChangeQueue::Turn turn) {
        lookUp(subject, {turn, done}, step);
    });
}

void TreeChanges::lookUp(Handle handle, const Change& change, Step step) {
    finder.findNode(handle, [this, change, step = std::move(step)](MutableNodePtr node) {
        change.turn.isAbandoned() ? finish(change) : step(change, std::move(node));
    });
}

void TreeChanges::findParentAndStore(const Change& change, MutableNodePtr node, NodePtr cached) {
    lookUp(node->getParentHandle(), change,
           [this, node, cached](const Change& change, const NodePtr& parent) {
               if (parent || node->isRoot())
                   return finish(change, writer.store(node, parent.get(), cached.get()) ? node : nullptr);
               // It went where this client cannot see, such as a closed secret space.
               LOG_DEBUG("[cloud] Parent not found {} node {}", cached ? "updating" : "adding",
                         node->getParentHandle());
               if (node->getHandle() != 0)
                   writer.discard(node->getHandle());
               finish(change);
           });
}

void TreeChanges::finish(const Change& change, MutableNodePtr result) {
    writer.flush(change.turn, [change, result = std::move(result)] {
        change.done(change.turn.isAbandoned() ? nullptr : result);
        change.turn.end();
    });
}

} // namespace corvane
