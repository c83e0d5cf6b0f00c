#pragma once

#include "cloud/node_writer.h"

namespace corvane {

class CryptoManager;

/// The operations that change the tree. Each waits for its turn, looks up what it needs, and has the writer
/// apply it in one step, so that no listing sees a change half made.
class TreeChanges {
public:
    using Callback = std::function<void()>;
    using NodeCallback = NodeFinder::NodeCallback;

    TreeChanges(CryptoManager& crypto, KeyStore& keys, RootNodes& roots, NodeFinder& finder,
                NodeWriter& writer, ChangeQueue& queue)
        : crypto(crypto), keys(keys), roots(roots), finder(finder), writer(writer), queue(queue) {}

    void add(EncryptedNodeListPtr nodes, bool ramOnly, NodeFinder::ListCallback done);
    void update(MutableNodePtr node, bool ramOnly, NodeCallback done);
    /// Stores a copy of the node that `alter` has changed, unless that answers false.
    void edit(Handle handle, std::function<bool(MutableNodeData&)> alter, NodeCallback done);
    /// Brings the creation time of the record's inbox or outbox forward.
    void noteRecord(NodePtr record);
    void remove(Handle handle, Callback done);
    /// `kind` is `NodeType::Secret` or `NodeType::SharedDrive`.
    void closeSpace(NodeType kind, Handle handle, Callback done);

private:
    /// An operation that has the turn, until it is finished.
    struct Change {
        ChangeQueue::Turn turn;
        NodeCallback done;
    };
    using Step = std::function<void(const Change&, MutableNodePtr)>;

    void begin(Handle subject, NodeCallback done, Step step);
    void lookUp(Handle handle, const Change& change, Step step);
    void findParentAndStore(const Change& change, MutableNodePtr node, NodePtr cached);
    void finish(const Change& change, MutableNodePtr result = nullptr);

    CryptoManager& crypto;
    KeyStore& keys;
    RootNodes& roots;
    NodeFinder& finder;
    NodeWriter& writer;
    ChangeQueue& queue;
};

} // namespace corvane
