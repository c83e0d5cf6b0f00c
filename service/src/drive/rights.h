#pragma once

#include "drive/node_store.h"

namespace corvane::service {

/// A node that the caller may use, with its ancestors.
struct Place {
    Path path;

    Node& node() { return path.back(); }
    const Node& node() const { return path.back(); }
    const Node& root() const { return path.front(); }
    bool lies(Handle within) const;
};

/// The one place that decides what a caller may do with a node.
///
/// An account reaches the trees for which it has a filesystem record, at that record's level and no higher
/// than its user's; a secret space only in a session that has opened it. A link session reaches the node of
/// its link and what lies below. A tree without filesystem records, such as a record that is still being
/// written, is thus seen by its link session alone.
class Rights {
public:
    Rights(Database& database, const Caller& caller);

    static void createTables(Database& database);

    /// These refuse with NotFound what the caller may not see, as if it did not exist.
    Place readable(Handle node) const;
    Place writable(Handle node) const;

    /// The node that a public handle names, for anybody who knows it.
    Node published(ByteView publicHandle) const;
    /// Whether the node is the caller's to read, or lies within a public link.
    bool isReadableOrPublished(Handle node) const;

    /// The account that pays for what the caller stores without naming a place. Refuses a caller who may not
    /// write.
    Handle payingAccount() const;

    /// The node of the link, in a link session. Such a caller sees it as a root and nothing above it.
    std::optional<Handle> linkNode() const;
    Node asSeen(Node node) const;
    /// The part of a path that the caller sees, without its root.
    std::span<const Node> belowRoot(const Place& place) const;

private:
    struct Link {
        Handle node;
        AccessLevel level;
    };

    std::optional<AccessLevel> levelAt(const Place& place) const;
    Place reach(Handle node, AccessLevel needed) const;

    Database& database;
    const Caller& caller;
    std::optional<Link> link;
};

} // namespace corvane::service
