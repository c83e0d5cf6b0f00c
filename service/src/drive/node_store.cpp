#include "drive/node_store.h"

#include <algorithm>
#include <deque>

namespace corvane::service {
namespace {

// The first handle lies far above the values that clients reserve. The end of the attributes is part of the
// index of children so that a twin is found without reading its siblings.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS nodes (
        handle INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL, account INTEGER NOT NULL,
        type INTEGER NOT NULL, crypto INTEGER, filesystem INTEGER, ctime INTEGER, size INTEGER, content INTEGER,
        extraNumber INTEGER, extraData BLOB, nodekey BLOB, childkey BLOB, attributes BLOB, metadata BLOB,
        fingerprint BLOB, pubhandle BLOB);
    CREATE INDEX IF NOT EXISTS nodesByParent ON nodes (parent, substr(attributes, -4));
    CREATE INDEX IF NOT EXISTS nodesByFingerprint ON nodes (fingerprint) WHERE length(fingerprint) > 0;
    INSERT INTO sqlite_sequence SELECT 'nodes', 1 << 24
        WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'nodes');

    CREATE TABLE IF NOT EXISTS filesystems (
        account INTEGER NOT NULL REFERENCES accounts (handle) ON DELETE CASCADE, root INTEGER NOT NULL,
        type INTEGER, crypto INTEGER, nodekey BLOB, filesystemKey BLOB, source INTEGER, permissions INTEGER,
        ctime INTEGER, PRIMARY KEY (account, root));
    CREATE INDEX IF NOT EXISTS filesystemsByRoot ON filesystems (root);
)";

std::string selectNodes(std::string_view condition) {
    return "SELECT handle, parent, account, type, crypto, filesystem, ctime, size, content, extraNumber, "
           "extraData, "
           "nodekey, childkey, attributes, metadata, fingerprint, pubhandle FROM nodes WHERE " +
           std::string(condition);
}

std::optional<Node> nextNode(Rows& row) {
    if (!row.next())
        return std::nullopt;
    Node node;
    row.read(node.handle, node.parent, node.account, node.type, node.crypto, node.filesystem, node.ctime,
             node.size, node.content, node.extraNumber, node.extraData, node.nodekey, node.childkey,
             node.attributes, node.metadata, node.fingerprint, node.pubhandle);
    node.shared = !node.pubhandle.empty();
    return node;
}

} // namespace

bool Node::canHold(NodeType child) const {
    using enum NodeType;
    switch (kind()) {
    case CloudRoot:
    case RubbishRoot:
    case Secret:
    case SharedDrive:
    case Folder:
    case Snapshot:
    case Record:
    case Share: return child == File || child == Folder;
    case BackupRoot: return child == Device;
    case Device: return child == Backup;
    case Backup: return child == Snapshot;
    case RegisterRoot: return child == Inbox || child == Record;
    case Inbox:
    case Outbox: return child == Record;
    case SharedRoot: return child == Share;
    case ContactRoot: return child == Contact;
    case Contact: return child == Outbox;
    case Unset:
    case File: break;
    }
    return false;
}

std::uint64_t Node::filesystemOfChildren() const {
    using enum NodeType;
    const bool startsOne = parent == 0 || kind() == Snapshot || kind() == Record || kind() == Share;
    return startsOne ? filesystemOf(handle) : filesystem;
}

Node nodeFrom(const NodeMessage& sent, std::int64_t now) {
    Node node;
    sent.UnPackTo(&node);
    require(!node.childkey.empty() && !node.attributes.empty(), Code::WrongParameters);
    node.handle = node.parent = node.filesystem = 0;
    node.token.clear();
    node.metadata.clear();
    node.pubhandle.clear();
    node.shared = node.full = false;
    node.ctime = static_cast<std::uint32_t>(now);
    if (!node.isFile())
        node.size = 0;
    return node;
}

void NodeStore::createTables(Database& database) {
    database.execute(schema);
}

std::optional<Node> NodeStore::find(Handle handle) const {
    static const std::string sql = selectNodes("handle = ?");
    Rows row = database.query(sql, handle);
    return nextNode(row);
}

Path NodeStore::pathTo(Handle handle) const {
    Path path;
    while (auto node = handle ? find(handle) : std::nullopt) {
        handle = node->parent;
        path.push_back(std::move(*node));
    }
    std::ranges::reverse(path);
    return path;
}

std::optional<Node> NodeStore::findTwin(const Node& node) const {
    static const std::string sql = selectNodes(
        "parent = ?1 AND substr(attributes, -4) = substr(?2, -4) AND attributes = ?2 AND childkey = ?3");
    Rows row = database.query(sql, node.parent, node.attributes, node.childkey);
    return nextNode(row);
}

std::vector<Handle> NodeStore::findByFingerprint(Handle account, ByteView fingerprint) const {
    constexpr int mostCandidates = 32;
    return database.values<Handle>(
        "SELECT handle FROM nodes WHERE fingerprint = ? AND length(fingerprint) > 0 "
        "AND account = ? ORDER BY handle DESC LIMIT ?",
        fingerprint, account, mostCandidates);
}

void NodeStore::walk(Node top, const Descend& descend, const std::function<void(Node&)>& visit) const {
    static const std::string sql = selectNodes("parent = ?");
    std::deque<std::pair<Handle, std::uint32_t>> parents;
    const auto reach = [&](Node& node, std::uint32_t depth) {
        node.full = !node.isFile() && descend(node, depth);
        if (node.full)
            parents.emplace_back(node.handle, depth);
        visit(node);
    };
    for (reach(top, 0); !parents.empty(); parents.pop_front()) {
        const auto [parent, depth] = parents.front();
        for (Rows row = database.query(sql, parent); auto child = nextNode(row);)
            reach(*child, depth + 1);
    }
}

std::vector<Node> NodeStore::subtree(Node top) const {
    std::vector<Node> nodes;
    walk(
        std::move(top), [](const Node&, std::uint32_t) { return true; },
        [&](Node& node) { nodes.push_back(std::move(node)); });
    return nodes;
}

void NodeStore::insert(Node& node) {
    database.run("INSERT INTO nodes VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 node.parent, node.account, node.type, node.crypto, node.filesystem, node.ctime, node.size,
                 node.content, node.extraNumber, node.extraData, node.nodekey, node.childkey, node.attributes,
                 node.metadata, node.fingerprint, node.pubhandle);
    node.handle = static_cast<Handle>(database.lastInsertedId());
}

void NodeStore::update(const Node& node) {
    database.run("UPDATE nodes SET parent = ?, crypto = ?, filesystem = ?, extraNumber = ?, nodekey = ?, "
                 "childkey = ?, "
                 "attributes = ?, metadata = ?, fingerprint = ?, pubhandle = ? WHERE handle = ?",
                 node.parent, node.crypto, node.filesystem, node.extraNumber, node.nodekey, node.childkey,
                 node.attributes, node.metadata, node.fingerprint, node.pubhandle, node.handle);
}

void NodeStore::removeSubtree(Handle top) {
    // In one statement: SQLite would keep an undo journal for each, at a cost that grows with their number.
    database.run(
        "WITH RECURSIVE below (handle) AS "
        "(SELECT ? UNION ALL SELECT nodes.handle FROM nodes JOIN below ON nodes.parent = below.handle) "
        "DELETE FROM nodes WHERE handle IN below",
        top);
}

FilesystemMessageT NodeStore::insertRoot(Node& node, ByteView key, std::uint8_t keyCrypto) {
    require(!key.empty(), Code::WrongParameters);
    FilesystemMessageT filesystem;
    filesystem.type = node.type;
    filesystem.crypto = keyCrypto;
    filesystem.nodekey.assign(key.begin(), key.end());
    filesystem.filesystemKey = std::exchange(node.attributes, {});
    filesystem.source = node.account;
    filesystem.ctime = node.ctime;

    insert(node);
    node.filesystem = filesystem.handle = filesystemOf(node.handle);
    update(node);
    putFilesystem(node.account, filesystem);
    node.full = true;
    return filesystem;
}

void NodeStore::putFilesystem(Handle account, const FilesystemMessageT& filesystem) {
    database.run("INSERT OR REPLACE INTO filesystems VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", account,
                 filesystem.handle >> filesystemShift, filesystem.type, filesystem.crypto, filesystem.nodekey,
                 filesystem.filesystemKey, filesystem.source, filesystem.permissions, filesystem.ctime);
}

std::optional<FilesystemMessageT> NodeStore::findFilesystem(Handle account, Handle root) const {
    Rows row = database.query("SELECT type, crypto, nodekey, filesystemKey, source, permissions, ctime "
                              "FROM filesystems WHERE account = ? AND root = ?",
                              account, root);
    if (!row.next())
        return std::nullopt;
    FilesystemMessageT filesystem;
    row.read(filesystem.type, filesystem.crypto, filesystem.nodekey, filesystem.filesystemKey,
             filesystem.source, filesystem.permissions, filesystem.ctime);
    filesystem.handle = filesystemOf(root);
    filesystem.target = filesystem.source == account ? 0 : account;
    return filesystem;
}

void NodeStore::removeFilesystem(Handle account, Handle root) {
    database.run("DELETE FROM filesystems WHERE account = ? AND root = ?", account, root);
}

std::vector<Handle> NodeStore::rootsOf(Handle account) const {
    return database.values<Handle>("SELECT root FROM filesystems WHERE account = ? ORDER BY root", account);
}

std::vector<Handle> NodeStore::audienceOf(Handle root) const {
    return database.values<Handle>("SELECT account FROM filesystems WHERE root = ?", root);
}

} // namespace corvane::service
