#include "drive/changes.h"

#include "accounts/accounts.h"
#include "drive/blob_store.h"
#include "drive/event_log.h"
#include "protocol/command_log.h"
#include "protocol/nodes.h"
#include "protocol/spaces.h"

#include <algorithm>
#include <unordered_map>

namespace corvane::service {
namespace {

using SentNodes = flatbuffers::Vector<flatbuffers::Offset<NodeMessage>>;

const SentNodes& atLeastOne(const SentNodes* nodes) {
    require(nodes && nodes->size() > 0, Code::WrongParameters);
    return *nodes;
}

void assign(Bytes& field, const flatbuffers::Vector<std::uint8_t>* sent) {
    const ByteView bytes = bytesOf(sent);
    field.assign(bytes.begin(), bytes.end());
}

/// A key wrapped for another filesystem than its parent's would never open again: the client has missed a
/// move.
void requireCurrentFilesystem(std::uint64_t sent, const Node& parent) {
    require(sent == parent.filesystemOfChildren(), Code::Expired);
}

void placeBelow(Node& node, const Node& parent) {
    require(parent.canHold(node.kind()), Code::WrongParameters);
    node.parent = parent.handle;
    node.account = parent.account;
    node.filesystem = parent.filesystemOfChildren();
}

void takeKeys(Node& node, const NodeMessage& sent) {
    assign(node.childkey, sent.childkey());
    assign(node.nodekey, sent.nodekey());
    assign(node.fingerprint, sent.fingerprint());
    require(!node.childkey.empty(), Code::WrongParameters);
}

/// The sender of a record may copy its files into a record of their own that names its link.
Node findCopySource(Call& call, const Rights& rights, Handle source, const Node& parent) {
    if (parent.kind() == NodeType::Record && !parent.extraData.empty()) {
        const auto linked =
            call.database.value<Handle>("SELECT node FROM links WHERE pubhandle = ?", parent.extraData);
        const NodeStore store(call.database);
        const auto file = store.find(source);
        if (file && file->parent == linked && store.find(*linked)->kind() == NodeType::Record)
            return *file;
    }
    return rights.readable(source).node();
}

/// A file is a copy of the one that its handle names, or has the content that its token names, or is empty.
void takeContent(Call& call, const Rights& rights, Node& file, const Node& parent, const NodeMessage& sent) {
    if (sent.handle() && !sent.token()) {
        Node source = findCopySource(call, rights, sent.handle(), parent);
        require(source.isFile() && source.size == file.size, Code::WrongParameters);
        file.content = source.content;
        file.metadata = std::move(source.metadata);
    } else if (file.size > 0) {
        const Blob blob = BlobStore(call).redeem(bytesOf(sent.token()), file.account);
        require(blob.size == file.size, Code::WrongParameters);
        file.content = blob.handle;
    }
}

void addNodes(Call& call, const AddNodesMessage& message, AddNodesResponseT& response) {
    const Rights rights(call.database, call.caller);
    const Place target = rights.writable(message.parent());
    NodeStore store(call.database);
    BlobStore blobs(call);

    std::unordered_map<Handle, Node> foldersBySentHandle;
    for (const NodeMessage* sent : atLeastOne(message.nodes())) {
        const auto listed = foldersBySentHandle.find(sent->parent());
        const bool isTop = listed == foldersBySentHandle.end();
        require(!isTop || !sent->parent() || sent->parent() == message.parent(), Code::WrongParameters);
        if (isTop && sent->filesystem())
            requireCurrentFilesystem(sent->filesystem(), target.node());

        Node node = nodeFrom(*sent, call.now);
        const Node& parent = isTop ? target.node() : listed->second;
        placeBelow(node, parent);
        // A client whose answer was lost sends its batch again.
        if (auto twin = store.findTwin(node)) {
            node = std::move(*twin);
        } else {
            if (node.isFile()) {
                takeContent(call, rights, node, parent, *sent);
                blobs.charge(node.account, node.size);
            }
            store.insert(node);
            blobs.retain(node);
            node.full = !node.isFile();
        }
        if (sent->handle() && !node.isFile())
            foldersBySentHandle.emplace(sent->handle(), node);
        response.nodes.push_back(messageOf(std::move(node)));
    }
    response.clientId = message.clientId();
    publish(call, store.audienceOf(target.root().handle), response);
}

void renameNode(Call& call, const RenameNodeMessage& message, RenameNodeResponseT& response) {
    const Rights rights(call.database, call.caller);
    Place place = rights.writable(message.node());
    Node& node = place.node();
    const bool isLinkedRecord = rights.linkNode() == node.handle && node.kind() == NodeType::Record;
    const bool isOwnDrive = node.kind() == NodeType::SharedDrive && node.account == call.caller.account;
    require(isLinkedRecord || isOwnDrive || !rights.belowRoot(place).empty(), Code::Forbidden);

    if (!bytesOf(message.attributes()).empty())
        assign(node.attributes, message.attributes());
    // The extra number of a record says whether it was read, which is not for its sender to say.
    if (!isLinkedRecord)
        node.extraNumber = message.extraNumber();
    NodeStore store(call.database);
    store.update(node);
    logNodeCommand(call, place);

    response.clientId = message.clientId();
    response.node = messageOf(node);
    publish(call, store.audienceOf(place.root().handle), response);
    response.node = messageOf(rights.asSeen(node));
}

/// All keys below a node depend on the space that it lies in, so all must come anew when it crosses the
/// border.
std::vector<Node> rewrapSubtree(const NodeStore& store, const Node& top, const SentNodes& sentNodes) {
    std::unordered_map<Handle, const NodeMessage*> sentByHandle;
    for (const NodeMessage* sent : sentNodes)
        sentByHandle.emplace(sent->handle(), sent);

    std::vector<Node> nodes = store.subtree(top);
    for (Node& node : nodes) {
        const auto sent = sentByHandle.find(node.handle);
        require(sent != sentByHandle.end(), Code::Expired);
        takeKeys(node, *sent->second);
        node.filesystem = top.filesystem;
    }
    return nodes;
}

void publishDeletion(Call& call, const std::vector<Handle>& accounts, Handle node, std::uint64_t clientId) {
    DeleteNodeResponseT event;
    event.clientId = clientId;
    event.node = node;
    publish(call, accounts, event);
}

void moveNode(Call& call, const MoveNodeMessage& message, MoveNodeResponseT& response) {
    const Rights rights(call.database, call.caller);
    Place place = rights.writable(message.node());
    const Place target = rights.writable(message.parent());
    require(!rights.belowRoot(place).empty() && place.node().account == target.node().account,
            Code::Forbidden);
    require(!target.lies(message.node()), Code::LoopDetected);
    requireCurrentFilesystem(message.filesystem(), target.node());

    Node& node = place.node();
    placeBelow(node, target.node());
    assign(node.childkey, message.childkey());
    require(!node.childkey.empty(), Code::WrongParameters);
    NodeStore store(call.database);
    const bool crossesBorder =
        place.root().handle != target.root().handle && (place.root().isSpace() || target.root().isSpace());
    for (Node& changed :
         crossesBorder ? rewrapSubtree(store, node, atLeastOne(message.nodes())) : Path{node}) {
        store.update(changed);
        response.nodes.push_back(messageOf(std::move(changed)));
    }
    if (target.root().kind() != NodeType::Secret)
        logNodeCommand(call, place);

    response.clientId = message.clientId();
    const std::vector<Handle> audience = store.audienceOf(target.root().handle);
    std::vector<Handle> leftBehind = store.audienceOf(place.root().handle);
    std::erase_if(leftBehind, [&](Handle account) { return std::ranges::count(audience, account) > 0; });
    publish(call, audience, response);
    publishDeletion(call, leftBehind, node.handle, message.clientId());
}

void deleteNode(Call& call, const DeleteNodeMessage& message, DeleteNodeResponseT& response) {
    const Rights rights(call.database, call.caller);
    const Place place = rights.readable(message.node());
    const Node& node = place.node();
    const bool isSpace = node.isSpace() && call.caller.account;
    require(isSpace || !rights.belowRoot(place).empty(), Code::Forbidden);

    if (isSpace && node.account != rights.payingAccount()) {
        // Deleting the drive of another account is leaving it.
        NodeStore(call.database).removeFilesystem(call.caller.account, node.handle);
        publishDeletion(call, {call.caller.account}, node.handle, message.clientId());
    } else {
        logNodeCommand(call, place);
        deleteTree(call, rights.writable(node.handle), message.clientId());
    }
    response.clientId = message.clientId();
    response.node = node.handle;
}

void rewriteKeys(Call& call, const RewriteKeysMessage& message, RewriteKeysResponseT& response) {
    const Rights rights(call.database, call.caller);
    NodeStore store(call.database);
    response.clientId = message.clientId();
    std::map<Handle, RewriteKeysResponseT> eventsByRoot;
    for (const NodeMessage* sent : atLeastOne(message.nodes())) {
        Place place = rights.writable(sent->handle());
        Node& node = place.node();
        require(node.parent, Code::Forbidden);
        const Node& parent = *std::next(place.path.rbegin());
        require(sent->parent() == parent.handle, Code::Expired);
        requireCurrentFilesystem(sent->filesystem(), parent);

        placeBelow(node, parent);
        takeKeys(node, *sent);
        node.crypto = sent->crypto();
        if (!bytesOf(sent->attributes()).empty())
            assign(node.attributes, sent->attributes());
        store.update(node);
        response.nodes.push_back(messageOf(node));
        eventsByRoot[place.root().handle].nodes.push_back(messageOf(node));
    }
    for (auto& [root, event] : eventsByRoot) {
        event.clientId = message.clientId();
        publish(call, store.audienceOf(root), event);
    }
}

void newSharedDrive(Call& call, const NewSharedDriveMessage& message, NewSharedDriveResponseT& response) {
    require(message.node(), Code::WrongParameters);
    Node drive = nodeFrom(*message.node(), call.now);
    require(drive.kind() == NodeType::SharedDrive, Code::WrongParameters);
    drive.account = call.caller.account;

    response.clientId = message.clientId();
    response.filesystem = std::make_unique<FilesystemMessageT>(
        NodeStore(call.database).insertRoot(drive, bytesOf(message.driveKey()), defaultCrypto));
    response.node = messageOf(std::move(drive));
    publish(call, {call.caller.account}, response);
}

} // namespace

void installChanges(Context& context) {
    context.commands.add(Access::Anyone, addNodes);
    context.commands.add(Access::Anyone, renameNode);
    context.commands.add(Access::Anyone, moveNode);
    context.commands.add(Access::Anyone, deleteNode);
    context.commands.add(Access::Writer, rewriteKeys);
    context.commands.add(Access::Writer, newSharedDrive);
}

void deleteTree(Call& call, const Place& place, std::uint64_t clientId) {
    NodeStore store(call.database);
    BlobStore blobs(call);
    const Node& top = place.node();
    const std::vector<Handle> audience = store.audienceOf(place.root().handle);
    publishDeletion(call, audience, top.handle, clientId);

    std::uint64_t freed = 0;
    for (const Node& node : store.subtree(top)) {
        freed += node.size;
        blobs.release(node);
    }
    store.removeSubtree(top.handle);
    blobs.refund(top.account, freed);
    for (const Handle account : audience)
        store.removeFilesystem(account, top.handle);
}

void logNodeCommand(Call& call, const Place& place) {
    if (!call.caller.account || place.root().kind() == NodeType::Secret)
        return;
    const Node& node = place.node();
    CommandLogMessageT entry;
    entry.handle = node.handle;
    entry.parent = node.parent;
    entry.node = messageOf(node);
    if (auto found =
            NodeStore(call.database).findFilesystem(call.caller.account, node.filesystem >> filesystemShift))
        entry.filesystem = std::make_unique<FilesystemMessageT>(std::move(*found));
    logCommand(call, call.caller.account, std::move(entry));
}

} // namespace corvane::service
