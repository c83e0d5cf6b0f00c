#include "cloud/cloud_components.h"

#include "cloud/encrypted_node_data.h"
#include "cloud/filesystem_data.h"

#include <ranges>

namespace corvane {
namespace {

using Kind = KeyStore::Entry::Kind;

Bytes copyOf(ByteView key) {
    return {key.begin(), key.end()};
}

} // namespace

void Cloud::addNodes(EncryptedNodeListPtr nodes, NodeListCallback done, bool ramOnly) {
    components->changes.add(std::move(nodes), ramOnly, components->later(std::move(done)));
}

void Cloud::addNode(EncryptedNodePtr node, MutableNodeCallback done, bool ramOnly) {
    components->changes.add(std::make_shared<EncryptedNodeList>(1, node), ramOnly,
                            [node, done = components->later(std::move(done))](const NodeListPtr& stored) {
                                done(stored->empty() ? nullptr : node);
                            });
}

void Cloud::updateNode(MutableNodePtr node, MutableNodeCallback done, bool ramOnly) {
    components->changes.update(std::move(node), ramOnly, components->later(std::move(done)));
}

void Cloud::moveNode(Handle handle, Handle parent, FilesystemId filesystem, MutableNodeCallback done) {
    const auto move = [parent, filesystem](MutableNodeData& node) {
        if (node.isRoot())
            return false;
        node.setParentHandle(parent);
        node.setFilesystem(filesystem);
        return true;
    };
    components->changes.edit(handle, move, components->later(std::move(done)));
}

void Cloud::changeNodeMetadata(Handle handle, Bytes metadata, MutableNodeCallback done) {
    const auto replace = [metadata = std::move(metadata)](MutableNodeData& node) {
        node.setMetadata(metadata);
        return true;
    };
    components->changes.edit(handle, replace, components->later(std::move(done)));
}

void Cloud::removeNode(Handle handle, Callback done) {
    components->changes.remove(handle, components->later(std::move(done)));
}

void Cloud::closeSecret(Handle handle, Callback done) {
    components->changes.closeSpace(NodeType::Secret, handle, components->later(std::move(done)));
}

void Cloud::closeSharedDrive(Handle handle, Callback done) {
    components->changes.closeSpace(NodeType::SharedDrive, handle, components->later(std::move(done)));
}

FilesystemId Cloud::getFilesystem(const NodePtr& node, const NodePtr& parent) {
    return filesystemOf(*node, parent.get());
}

std::shared_ptr<const FilesystemData> Cloud::findFilesystem(FilesystemId id) const {
    return components->keys.getRing()->findFilesystem(id);
}

NodeType Cloud::getFilesystemType(FilesystemId id) const {
    return components->keys.getRing()->getFilesystemType(id);
}

Bytes Cloud::getFilesystemNodeKey(FilesystemId id) const {
    return copyOf(components->keys.getRing()->getFilesystemNodeKey(id));
}

Bytes Cloud::getFilesystemKey(FilesystemId id) const {
    return copyOf(components->keys.getRing()->getFilesystemKey(id));
}

Bytes Cloud::getSecretFilesystemKey(Handle secret) const {
    const auto space = getOpenSecret(secret);
    return space ? getFilesystemNodeKey(space->getFilesystem()) : Bytes{};
}

void Cloud::addFilesystems(FilesystemListPtr filesystems, FlagCallback done) {
    done = components->later(std::move(done));
    if (!filesystems || filesystems->empty())
        return done(true);
    // Backwards, so that of two with one id the first stays.
    std::vector<KeyStore::Entry> entries;
    for (const auto& filesystem : *filesystems | std::views::reverse)
        entries.push_back(components->keys.entryForListed(filesystem, components->account.hasAccount()));
    components->keys.enter(std::move(entries), [done](bool) { done(true); });
}

void Cloud::addFilesystem(FilesystemPtr filesystem, FlagCallback done) {
    components->keys.enter(
        {{std::move(filesystem), Kind::OwnedByAccount, components->keys.getRing()->accountKey}},
        components->later(std::move(done)));
}

void Cloud::decryptFilesystemKey(FilesystemPtr filesystem, Bytes key, FlagCallback done) {
    components->keys.enter({{std::move(filesystem), Kind::Wrapped, std::move(key)}},
                           components->later(std::move(done)));
}

void Cloud::addFilesystemUsingNodeKey(FilesystemPtr filesystem, Bytes nodeKey, FlagCallback done) {
    components->keys.enter({{std::move(filesystem), Kind::Unwrapped, std::move(nodeKey)}},
                           components->later(std::move(done)));
}

void Cloud::removeFilesystem(FilesystemId id, FlagCallback done) {
    components->queue.add([this, id, done = components->later(std::move(done))](ChangeQueue::Turn turn) {
        turn.isAbandoned() ? done(false) : components->keys.remove(id, done);
        turn.end();
    });
}

void Cloud::removeNodeFilesystem(Handle node, FlagCallback done) {
    components->queue.add([this, node, done = components->later(std::move(done))](ChangeQueue::Turn turn) {
        turn.isAbandoned() ? done(false) : components->keys.removeStartedBy(node, done);
        turn.end();
    });
}

} // namespace corvane
