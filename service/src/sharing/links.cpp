#include "protocol/links.h"

#include "drive/changes.h"
#include "drive/event_log.h"
#include "protocol/nodes.h"
#include "sharing/sharing.h"

namespace corvane::service {
namespace {

constexpr std::size_t publicHandleSize = 16;

/// Who may use a drive is for its owner alone to say.
Place findPublishable(Call& call, Handle node) {
    Place place = Rights(call.database, call.caller).writable(node);
    require(place.node().kind() != NodeType::SharedDrive || place.node().account == call.caller.account,
            Code::Forbidden);
    return place;
}

/// Notes in a node which link it has, if any. Gives the changed node. A drive may have two links, which its
/// members must not learn, so it stays as it is.
std::unique_ptr<NodeMessageT> markLinked(Call& call, const Place& place, Bytes publicHandle) {
    Node node = place.node();
    if (node.kind() == NodeType::SharedDrive || node.pubhandle == publicHandle)
        return nullptr;
    node.shared = !publicHandle.empty();
    node.pubhandle = std::move(publicHandle);
    NodeStore store(call.database);
    store.update(node);

    RenameNodeResponseT event;
    event.node = messageOf(std::move(node));
    publish(call, store.audienceOf(place.root().handle), event);
    return std::move(event.node);
}

void createLink(Call& call, const CreateLinkMessage& message, CreateLinkResponseT& response) {
    using enum NodeType;
    const Place place = findPublishable(call, message.node());
    const NodeType kind = place.node().kind();
    require(kind == File || kind == Share || kind == Inbox || kind == RegisterRoot || kind == SharedDrive,
            Code::WrongParameters);
    const AccessLevel asked{message.accessLevel()};
    require(asked <= AccessLevel::ReadOnly && !message.delete_() && !message.etime(), Code::WrongParameters);

    // Only for a drive does the user choose a level; whoever is sent a folder may look, not change.
    const AccessLevel level = kind == SharedDrive ? asked : AccessLevel::ReadOnly;
    const auto existing = call.database.value<Bytes>(
        "SELECT pubhandle FROM links WHERE node = ? AND accessLevel = ?", message.node(), level);
    response.pubhandle = existing ? *existing : addLink(call, message.node(), level);
    response.node = markLinked(call, place, response.pubhandle);
    logNodeCommand(call, place);
}

void deleteLink(Call& call, const DeleteLinkMessage& message, DeleteLinkResponseT& response) {
    const ByteView publicHandle = bytesOf(message.pubhandle());
    const Place place =
        findPublishable(call, Rights(call.database, call.caller).published(publicHandle).handle);
    call.database.run("DELETE FROM links WHERE pubhandle = ?", publicHandle);
    response.node = markLinked(call, place, {});
    logNodeCommand(call, place);
}

} // namespace

Bytes addLink(Call& call, Handle node, AccessLevel level) {
    Bytes publicHandle = randomBytes(publicHandleSize);
    call.database.run("INSERT INTO links VALUES (?, ?, ?, ?)", publicHandle, node, level, call.now);
    return publicHandle;
}

void installLinks(Context& context) {
    context.commands.add(Access::Writer, createLink);
    context.commands.add(Access::Writer, deleteLink);
}

} // namespace corvane::service
