#pragma once

#include "cloud/node_writer.h"

namespace corvane {

class CryptoManager;

/// Stores one list of received nodes, a chunk at a time: one search for the parents that are not at hand, one
/// task on the crypto loop, one on the database loop. A chunk is decrypted while the one before it is
/// written.
class NodeImport : public std::enable_shared_from_this<NodeImport> {
public:
    struct Context {
        CryptoManager& crypto;
        const KeyStore& keys;
        NodeFinder& finder;
        NodeWriter& writer;
    };

    NodeImport(Context context, EncryptedNodeListPtr nodes, bool ramOnly, ChangeQueue::Turn turn,
               NodeFinder::ListCallback done);

    /// Ends the turn when it is done.
    void start();

private:
    struct Item {
        EncryptedNodePtr node;
        NodePtr parent;
        NodePtr cached;
        bool usable = false;
    };
    using Chunk = std::vector<Item>;

    void lookUpChunk();
    void decryptChunk(std::span<const EncryptedNodePtr> received, const NodesByHandle& found);
    void storeChunk(const Chunk& chunk);
    bool storeItem(const Item& item);
    void finish();

    Context context;
    EncryptedNodeListPtr nodes;
    bool ramOnly;
    ChangeQueue::Turn turn;
    NodeFinder::ListCallback done;

    std::span<const EncryptedNodePtr> remaining;
    NodesByHandle known; ///< The nodes of the list so far, and their parents.
    NodeListPtr stored = std::make_shared<NodeList>();
};

} // namespace corvane
