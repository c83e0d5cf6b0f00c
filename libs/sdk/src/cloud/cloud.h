#pragma once

#include "cloud/cloud_types.h"
#include "corvane/access_level.h"
#include "corvane/sort_order.h"

namespace corvane {

class CryptoManager;
class DatabaseModule;
class Loop;

/// The client's picture of the remote node tree and of the account, held in memory and in a SQLite cache.
///
/// Everything is called on the callback loop. A callback runs there exactly once, in a later task, and may be
/// empty. A null node or list means "not found" or "failed"; an empty key stands for a missing one.
///
/// Nodes that a lookup hands out are shared with the model and with clients on other threads: to change one,
/// copy it and give the copy to `updateNode`. Changes are applied one at a time, in the order of the calls.
/// Those still pending at `truncate`, `reset` or `remove` end with an empty result.
class Cloud {
public:
    using Callback = std::function<void()>;
    using FlagCallback = std::function<void(bool)>;
    using NodeCallback = std::function<void(NodePtr)>;
    using MutableNodeCallback = std::function<void(MutableNodePtr)>;
    using NodeListCallback = std::function<void(NodeListPtr)>;
    using EncryptedNodeCallback = std::function<void(EncryptedNodePtr)>;
    using EncryptedNodeListCallback = std::function<void(EncryptedNodeListPtr)>;
    using PathCallback = std::function<void(NodePtr deepest, std::string remainder)>;

    /// The collaborators outlive the model, and their loops stop before it is destroyed. Without a database,
    /// or if the cache cannot be opened, all nodes are kept in memory.
    Cloud(CryptoManager* crypto, DatabaseModule* database, Loop* callbackLoop, std::string basePath);
    ~Cloud();

    // The session and its cache

    /// Opens the session's cache, on an empty model. A link session has no fingerprint key.
    void initialize(Bytes accountKey, Bytes fingerprintKey, Bytes linkRootKey, Bytes accountPrivateKey,
                    std::string_view session, Handle account, uint8_t cryptoScheme, Callback done);
    /// Whether `initialize` found a cache of this account that has not been loaded or emptied since.
    bool isInitialized() const;
    /// Brings the filesystems and the roots back; the rest is read on demand.
    void loadCache(FlagCallback done);

    void beginTransaction();
    /// Stores the account with the position reached in the event stream, and commits.
    void endTransaction(uint64_t status, Callback done);

    /// Forgets all nodes and filesystems, before a complete reload. Keys and account stay.
    void truncate(Callback done);
    /// Forgets the session and closes its cache.
    void reset(Callback done);
    /// Forgets the session and deletes its cache.
    void remove(Callback done);

    // The account. It reaches the cache with `endTransaction`.

    /// Never null. The setters put a new record in its place, so one that was handed out stays as it is.
    std::shared_ptr<MutableAccountInfoData> getAccountInfo() const;
    AccessLevel getAccessLevel() const;
    uint8_t getCryptoScheme() const;
    uint64_t getAccountStatus() const;
    /// Takes every field but the status.
    void setAccountInfo(const MutableAccountInfoData& account);
    void setAccessLevel(AccessLevel level);
    void setCryptoScheme(uint8_t scheme);

    // Roots

    /// One of the six fixed roots.
    NodePtr getRootNode(NodeType type) const;
    /// The roots from the cloud root to the shared root, by type; null where one is not known.
    NodeListPtr getRootNodes() const;
    /// In a link session, the node that the link opens.
    MutableNodePtr getCloudRoot() const;
    NodePtr getOpenSecret(Handle handle) const;
    NodePtr getSharedDrive(Handle handle) const;
    /// Both in the order of their handles.
    NodeListPtr getOpenSecrets() const;
    NodeListPtr getSharedDrives() const;

    // Lookups

    void getNodeById(Handle handle, MutableNodeCallback done);
    /// An empty filter keeps every child.
    void getChildren(Handle parent, NodeListCallback done, NodeFilter filter, SortOrder order);
    void getAllChildren(Handle parent, NodeListCallback done, SortOrder order = SortOrder::None);
    void getFileChildren(Handle parent, NodeListCallback done, SortOrder order = SortOrder::None);
    void getNonFileChildren(Handle parent, NodeListCallback done, SortOrder order = SortOrder::None);
    /// Among children of one name, any other node wins over a file, and then the newest.
    void getNodeByName(Handle parent, std::string name, NodeCallback done);
    /// What `getNodeByName` would answer for every name, from one listing.
    void getChildrenByName(Handle parent, std::function<void(NodesByNamePtr)> done);
    /// Appends the descendants to `nodes`, parents first and files in their current version only. Gives null
    /// if a folder cannot be listed.
    void getSubtree(Handle handle, NodeListPtr nodes, NodeListCallback done);
    /// Whether `node` is `ancestor` or lies below it; not `ok` if a node on the way up is unknown.
    void isDescendant(Handle ancestor, Handle node, std::function<void(bool ok, bool inside)> done);

    void getReceivedRecords(NodeListCallback done, SortOrder order);
    void getOutboxes(NodeListCallback done, SortOrder order);
    void getSentRecords(NodeListCallback done, SortOrder order);

    // Lookups by content. They search the cache, so they never find what lies in a secret space.

    void getNodesByFullHash(Bytes hash, NodeListCallback done);
    void getNodesBySparseHash(Bytes hash, NodeListCallback done);
    /// Both give the newest match.
    void getIdenticalNode(Bytes fullHash, uint64_t size, NodeCallback done);
    void getSimilarNode(Bytes sparseHash, uint64_t size, int64_t modificationTime, NodeCallback done);

    // Paths: "/a/b" below the cloud root; "//bin/", "//bak/", "//reg/", "//shd/" and "//cnt/" for the other
    // roots; "//sec/" or "//shdd/" and a handle text for a secret space or a shared drive.

    /// Gives the deepest node reached, and the part of the path below it that is not in the model.
    void getNodeByPath(std::string path, PathCallback done);
    void resolvePathComponents(Handle start, std::string rest, PathCallback done);
    /// Gives null unless all of `rest` resolves.
    void getNodeByRelativePath(Handle start, std::string rest, NodeCallback done);
    /// Gives an empty text unless the node and all its ancestors are known.
    void getNodePath(Handle handle, std::function<void(std::string)> done);

    // Changes. With `ramOnly`, the version that is replaced is looked for in memory alone.

    /// Decrypts received nodes in place and stores them, parents first. Gives those stored, in their order:
    /// a node whose parent is unknown is left out, one that does not decrypt is stored without key or name.
    void addNodes(EncryptedNodeListPtr nodes, NodeListCallback done, bool ramOnly);
    void addNode(EncryptedNodePtr node, MutableNodeCallback done, bool ramOnly);
    /// Stores a new version. If its parent is unknown the node leaves the model, and the result is null.
    void updateNode(MutableNodePtr node, MutableNodeCallback done, bool ramOnly = false);
    void moveNode(Handle handle, Handle parent, FilesystemId filesystem, MutableNodeCallback done);
    void changeNodeMetadata(Handle handle, Bytes metadata, MutableNodeCallback done);
    /// With all below it. The fixed roots stay.
    void removeNode(Handle handle, Callback done);
    /// Both take the tree and its filesystem out of the model; a handle that is not open changes nothing.
    void closeSecret(Handle handle, Callback done);
    void closeSharedDrive(Handle handle, Callback done);

    // Filesystems

    /// The filesystem in which `node` lies under `parent`, which may be null; 0 if it cannot lie there.
    static FilesystemId getFilesystem(const NodePtr& node, const NodePtr& parent);
    std::shared_ptr<const FilesystemData> findFilesystem(FilesystemId id) const;
    /// `NodeType::Unset` if it is not entered.
    NodeType getFilesystemType(FilesystemId id) const;
    Bytes getFilesystemNodeKey(FilesystemId id) const;
    Bytes getFilesystemKey(FilesystemId id) const;
    /// The node key of an open secret space's filesystem.
    Bytes getSecretFilesystemKey(Handle secret) const;

    /// Enters received filesystems, leaving out those whose key does not unwrap. The list may be null.
    void addFilesystems(FilesystemListPtr filesystems, FlagCallback done);
    /// Each enters one filesystem, whose node key is wrapped under the account key, wrapped under `key`, or
    /// given. Of those entered by the last two, only shared drives reach the cache.
    void addFilesystem(FilesystemPtr filesystem, FlagCallback done);
    void decryptFilesystemKey(FilesystemPtr filesystem, Bytes key, FlagCallback done);
    void addFilesystemUsingNodeKey(FilesystemPtr filesystem, Bytes nodeKey, FlagCallback done);
    void removeFilesystem(FilesystemId id, FlagCallback done);
    /// False if no filesystem starts at the node.
    void removeNodeFilesystem(Handle node, FlagCallback done);

    // Nodes to send. The inputs are left as they are; the results also carry their plain node key.

    /// Without `parent`, it is looked up. With `renew`, any node but a file gets a new key.
    void encryptNodeForParent(NodePtr node, NodePtr parent, bool renew, EncryptedNodeCallback done);
    void encryptNode(NodePtr node, EncryptedNodeCallback done);
    /// A node's parent is an earlier node of the list, or else in the model. If the first node has no key,
    /// the keys of the others are renewed. One failure gives null.
    void encryptNodeList(NodeListPtr nodes, EncryptedNodeListCallback done);
    /// Wraps the node's key for a new parent, and tells in which filesystem it will lie there.
    void encryptChildKey(NodePtr node, NodePtr parent, std::function<void(FilesystemId, OptionalBytes)> done);
    /// For the holder of a link: a child key only, and no fingerprint.
    void encryptPublicNode(NodePtr node, Bytes parentKey, Bytes filesystemKey, EncryptedNodeCallback done);
    /// What the service knows a content hash by; nothing in a link session.
    OptionalBytes hashFingerprint(ByteView contentHash) const;

    /// A root with a new node key and a new filesystem key, both wrapped under `key`.
    void newNode(Bytes key, NodeType type, EncryptedNodeCallback done);
    /// The six roots of a new account.
    void createRootNodeList(Bytes key, EncryptedNodeListCallback done);
    /// A copy of the node under a new parent, followed by its subtree: the input for `encryptNodeList`.
    void createCopyNodeList(Handle handle, Handle newParent, NodeListCallback done);
    /// The same, with the top node made a share.
    void createShareNodeList(Handle handle, Handle newParent, NodeListCallback done);

    // Received nodes. They are decrypted in place, as far as they can be, and not stored. Leave them alone
    // until the callback runs.

    /// `parent` may be null. Gives null only for a shared drive whose filesystem is not entered.
    void decryptNode(EncryptedNodePtr node, NodePtr parent, MutableNodeCallback done);
    /// Fills the node from the blob, with the node's own key.
    void decryptAttributes(uint8_t scheme, Bytes attributes, MutableNodePtr node, FlagCallback done);
    /// For nodes whose child keys are wrapped under `key` itself.
    void decryptPublicNode(EncryptedNodePtr node, Bytes key, MutableNodeCallback done);
    void decryptPublicNodeList(EncryptedNodeListPtr nodes, Bytes key, NodeListCallback done);

private:
    struct Components;
    std::unique_ptr<Components> components;
};

} // namespace corvane
