#include "drive/rights.h"

#include <algorithm>

namespace corvane::service {
namespace {

// A link session is stored as the digest of its text. It ends with its link, if it was opened on one.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS openSecrets (
        root INTEGER NOT NULL, session INTEGER NOT NULL, PRIMARY KEY (root, session)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS links (
        pubhandle BLOB PRIMARY KEY, node INTEGER NOT NULL REFERENCES nodes (handle) ON DELETE CASCADE,
        accessLevel INTEGER NOT NULL, ctime INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS linksByNode ON links (node);
    CREATE TABLE IF NOT EXISTS linkSessions (
        digest BLOB PRIMARY KEY, node INTEGER NOT NULL REFERENCES nodes (handle) ON DELETE CASCADE,
        accessLevel INTEGER NOT NULL, pubhandle BLOB REFERENCES links (pubhandle) ON DELETE CASCADE);
    CREATE INDEX IF NOT EXISTS linkSessionsByNode ON linkSessions (node);
)";

/// Deleting a file is the one way to withdraw its link, and the recycle bin is where a deleted file goes.
bool linksHoldIn(const Path& path) {
    return !path.empty() && path.front().kind() != NodeType::RubbishRoot;
}

} // namespace

bool Place::lies(Handle within) const {
    return std::ranges::find(path, within, &Node::handle) != path.end();
}

Rights::Rights(Database& database, const Caller& caller) : database(database), caller(caller) {
    if (caller.account || caller.linkSession.empty())
        return;
    Rows row = database.query("SELECT node, accessLevel FROM linkSessions WHERE digest = ?",
                              digest(bytesOf(caller.linkSession)));
    if (row.next())
        link = Link{row.get<Handle>(0), row.get<AccessLevel>(1)};
}

void Rights::createTables(Database& database) {
    database.execute(schema);
}

std::optional<AccessLevel> Rights::levelAt(const Place& place) const {
    if (place.path.empty())
        return std::nullopt;
    if (link)
        return place.lies(link->node) ? std::optional(link->level) : std::nullopt;

    const Node& root = place.root();
    const auto granted = database.value<AccessLevel>(
        "SELECT permissions FROM filesystems WHERE account = ? AND root = ?", caller.account, root.handle);
    if (!granted)
        return std::nullopt;
    if (root.kind() == NodeType::Secret &&
        !database.exists("SELECT 1 FROM openSecrets WHERE root = ? AND session = ?", root.handle,
                         caller.session))
        return std::nullopt;
    return *granted == AccessLevel::ReadWrite ? caller.accessLevel : AccessLevel::ReadOnly;
}

Place Rights::reach(Handle node, AccessLevel needed) const {
    require(caller.account || link, Code::SessionNotValid);
    Place place{NodeStore(database).pathTo(node)};
    const AccessLevel level = required(levelAt(place), Code::NotFound);
    require(level == AccessLevel::ReadWrite || needed == AccessLevel::ReadOnly, Code::Forbidden);
    return place;
}

Place Rights::readable(Handle node) const {
    return reach(node, AccessLevel::ReadOnly);
}

Place Rights::writable(Handle node) const {
    return reach(node, AccessLevel::ReadWrite);
}

Node Rights::published(ByteView publicHandle) const {
    const auto node = database.value<Handle>("SELECT node FROM links WHERE pubhandle = ?", publicHandle);
    Path path = NodeStore(database).pathTo(node.value_or(0));
    require(linksHoldIn(path), Code::NotFound);
    return std::move(path.back());
}

bool Rights::isReadableOrPublished(Handle node) const {
    const Place place{NodeStore(database).pathTo(node)};
    // The link of an inbox lets people add to it, not read it.
    const auto isLinked = [&](const Node& step) {
        return !step.canHold(NodeType::Record) &&
               database.exists("SELECT 1 FROM links WHERE node = ?", step.handle);
    };
    return levelAt(place) || (linksHoldIn(place.path) && std::ranges::any_of(place.path, isLinked));
}

Handle Rights::payingAccount() const {
    if (link)
        return writable(link->node).node().account;
    require(caller.account, Code::SessionNotValid);
    require(caller.accessLevel == AccessLevel::ReadWrite, Code::Forbidden);
    return caller.account;
}

std::optional<Handle> Rights::linkNode() const {
    return link ? std::optional(link->node) : std::nullopt;
}

Node Rights::asSeen(Node node) const {
    if (linkNode() == node.handle)
        node.parent = 0;
    return node;
}

std::span<const Node> Rights::belowRoot(const Place& place) const {
    const auto root = std::ranges::find(place.path, linkNode().value_or(place.root().handle), &Node::handle);
    return {std::next(root), place.path.end()};
}

} // namespace corvane::service
