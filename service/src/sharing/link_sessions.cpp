#include "drive/changes.h"
#include "drive/event_log.h"
#include "protocol/links.h"
#include "protocol/nodes.h"
#include "sharing/sharing.h"

namespace corvane::service {
namespace {

// A draft is a record that is still being written. It has no parent, so the owner of its inbox, who pays for
// it, does not see it yet.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS drafts (
        record INTEGER PRIMARY KEY REFERENCES nodes (handle) ON DELETE CASCADE, inbox INTEGER NOT NULL);
)";

/// Clients keep at most 22 bytes of a session that they read from a link.
constexpr std::size_t sessionSize = 22;

Bytes digestOfSession(ByteView session) {
    return digest(bytesOf(toBase64Url(session)));
}

struct Opened {
    Bytes session;
    Node node;
};

Opened startDraft(Call& call, const Node& inbox, const LoginLinkMessage& message) {
    const ByteView key = bytesOf(message.shareKey());
    const ByteView attributes = bytesOf(message.attributes());
    require(!key.empty() && !attributes.empty(), Code::WrongParameters);

    Node record;
    record.type = static_cast<std::int8_t>(NodeKind::Record);
    record.account = inbox.account;
    record.crypto = message.crypto();
    record.ctime = static_cast<std::uint32_t>(call.now);
    record.childkey.assign(key.begin(), key.end());
    record.attributes.assign(attributes.begin(), attributes.end());
    NodeStore store(call.database);
    store.insert(record);
    record.filesystem = filesystemOf(record.handle);
    store.update(record);

    Bytes session = randomBytes(sessionSize);
    call.database.run("INSERT INTO drafts VALUES (?, ?)", record.handle, inbox.handle);
    call.database.run("INSERT INTO linkSessions VALUES (?, ?, ?, NULL)", digestOfSession(session),
                      record.handle, AccessLevel::ReadWrite);
    return {std::move(session), std::move(record)};
}

Opened open(Call& call, const LoginLinkMessage& message) {
    const ByteView auth = bytesOf(message.auth());
    if (const auto draft = call.database.value<Handle>(
            "SELECT node FROM linkSessions WHERE digest = ? AND pubhandle IS NULL", digestOfSession(auth)))
        return {Bytes(auth.begin(), auth.end()), NodeStore(call.database).find(*draft).value()};

    Node node = Rights(call.database, call.caller).published(auth);
    if (node.canHold(NodeKind::Record))
        return startDraft(call, node, message);
    require(!node.isFile(), Code::WrongParameters);

    Bytes session = randomBytes(sessionSize);
    call.database.run(
        "INSERT INTO linkSessions SELECT ?, node, accessLevel, pubhandle FROM links WHERE pubhandle = ?",
        digestOfSession(session), auth);
    return {std::move(session), std::move(node)};
}

void loginLink(Call& call, const LoginLinkMessage& message, LoginLinkResponseT& response) {
    auto [session, node] = open(call, message);
    response.session = std::move(session);
    response.crypto = node.crypto;
    response.attributes = std::move(node.attributes);
    if (node.kind() == NodeKind::SharedDrive) {
        response.shareKey = std::move(node.childkey);
        response.filesystemKey =
            NodeStore(call.database).findFilesystem(node.account, node.handle).value().filesystemKey;
    } else if (node.kind() == NodeKind::Record) {
        Rows owner =
            call.database.query("SELECT name, publicKey FROM accounts WHERE handle = ?", node.account);
        if (owner.next())
            owner.read(response.target, response.publicKey);
    }
}

/// Moves a draft into its inbox, and gives the public handle of the record's link.
Bytes deliver(Call& call, Node record, Handle inboxHandle, std::uint64_t clientId) {
    NodeStore store(call.database);
    const Path inbox = store.pathTo(inboxHandle);
    require(!inbox.empty(), Code::NotFound);
    record.parent = inboxHandle;
    record.filesystem = inbox.back().filesystemOfChildren();
    record.pubhandle = addLink(call, record.handle, AccessLevel::ReadOnly);
    record.shared = true;
    store.update(record);
    call.database.run("DELETE FROM drafts WHERE record = ?", record.handle);
    // The session stays, for reading only: a sender whose answer was lost asks again.
    call.database.run("UPDATE linkSessions SET accessLevel = ?, pubhandle = ? WHERE node = ?",
                      AccessLevel::ReadOnly, record.pubhandle, record.handle);

    AddNodesResponseT event;
    event.clientId = clientId;
    for (Node& node : store.subtree(record))
        event.nodes.push_back(messageOf(std::move(node)));
    publish(call, store.audienceOf(inbox.front().handle), event);
    return std::move(record.pubhandle);
}

/// The record's key, which the message carries, is neither used nor kept.
void logoutLink(Call& call, const LogoutLinkMessage& message, LogoutLinkResponseT& response) {
    const Rights rights(call.database, call.caller);
    const Place place = rights.readable(required(rights.linkNode(), Code::SessionNotValid));
    const Node& record = place.node();
    require(record.kind() == NodeKind::Record, Code::WrongParameters);

    const auto inbox =
        call.database.value<Handle>("SELECT inbox FROM drafts WHERE record = ?", record.handle);
    if (message.delete_()) {
        require(inbox.has_value(), Code::Forbidden);
        deleteTree(call, place, message.clientId());
    } else {
        response.pubhandle = inbox ? deliver(call, record, *inbox, message.clientId()) : record.pubhandle;
    }
}

} // namespace

void installLinkSessions(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    context.commands.add(Access::Anyone, loginLink);
    context.commands.add(Access::Anyone, logoutLink);
}

} // namespace corvane::service
