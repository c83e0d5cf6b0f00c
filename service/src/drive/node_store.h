#pragma once

#include "core/commands.h"
#include "protocol/node_tables.h"
#include "protocol/node_type.h"

namespace corvane::service {

/// A node as it is sent, and what only the service knows of it.
struct Node : NodeMessageT {
    Handle account = 0; ///< Owns the tree that the node lies in, and pays for it.
    Handle content = 0; ///< The blob of a file that is not empty.

    NodeType kind() const { return NodeType{type}; }
    bool isFile() const { return kind() == NodeType::File; }
    /// A secret space or a shared drive: what lies in it is wrapped with its key instead of the account's.
    bool isSpace() const { return kind() == NodeType::Secret || kind() == NodeType::SharedDrive; }
    bool canHold(NodeType child) const;
    /// The filesystem for which the keys of its new children are wrapped.
    std::uint64_t filesystemOfChildren() const;
};

/// The nodes from the top of a tree down to one node.
using Path = std::vector<Node>;

/// The scheme with which the key of a secret space or shared drive is wrapped for its owner.
inline constexpr std::uint8_t defaultCrypto = 0;

inline constexpr int filesystemShift = 15;
inline constexpr std::uint64_t filesystemOf(Handle root) {
    return root << filesystemShift;
}

/// What a client may decide about a new node. Place, owner and content are the caller's to fill in.
Node nodeFrom(const NodeMessage& sent, std::int64_t now);

/// The tables of nodes and filesystems. It checks no rights. Handles grow, so that the later of two versions
/// made in one second can be told, and are never used twice.
class NodeStore {
public:
    explicit NodeStore(Database& database) : database(database) {}

    static void createTables(Database& database);

    std::optional<Node> find(Handle handle) const;
    /// Empty if there is no such node.
    Path pathTo(Handle handle) const;
    /// The child of that parent with the same ciphertext: the same node, sent a second time.
    std::optional<Node> findTwin(const Node& node) const;
    /// An account's files with this fingerprint, newest first.
    std::vector<Handle> findByFingerprint(Handle account, ByteView fingerprint) const;

    /// Visits `top` and the nodes below it, parents first. A node for which `descend` holds, given its depth
    /// below `top`, is marked full and its children are visited.
    using Descend = std::function<bool(const Node&, std::uint32_t depth)>;
    void walk(Node top, const Descend& descend, const std::function<void(Node&)>& visit) const;
    std::vector<Node> subtree(Node top) const;

    /// Gives the node its handle.
    void insert(Node& node);
    void update(const Node& node);
    void removeSubtree(Handle top);

    /// Stores a new root of `node.account` and its filesystem. `key` is the wrapped key of the filesystem;
    /// the attributes that the root came with are its wrapped filesystem key.
    FilesystemMessageT insertRoot(Node& node, ByteView key, std::uint8_t keyCrypto);

    /// An account has a filesystem record for each root that it owns or that is shared with it.
    void putFilesystem(Handle account, const FilesystemMessageT& filesystem);
    std::optional<FilesystemMessageT> findFilesystem(Handle account, Handle root) const;
    void removeFilesystem(Handle account, Handle root);
    std::vector<Handle> rootsOf(Handle account) const;
    /// The accounts that see a tree, and so hear of its changes.
    std::vector<Handle> audienceOf(Handle root) const;

private:
    Database& database;
};

} // namespace corvane::service
