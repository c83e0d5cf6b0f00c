#include "accounts/records.h"
#include "drive/changes.h"
#include "drive/event_log.h"
#include "protocol/links.h"
#include "protocol/nodes.h"
#include "sharing/sharing.h"

#include <fmt/format.h>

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

/// Nobody else can remove what a sender has left unfinished, and it takes up the recipient's storage.
void discardAbandonedDrafts(Call& call) {
    constexpr std::int64_t draftLife = std::chrono::seconds(std::chrono::days(7)).count();
    for (const Handle draft : call.database.values<Handle>(
             "SELECT record FROM drafts CROSS JOIN nodes ON handle = record WHERE ctime < ?",
             call.now - draftLife))
        deleteTree(call, Place{NodeStore(call.database).pathTo(draft)}, 0);
}

/// Clients look for records in inboxes alone, so the link of a whole register leads to its oldest one.
Handle inboxBehind(Call& call, const Node& linked) {
    if (linked.kind() == NodeType::Inbox)
        return linked.handle;
    return required(call.database.value<Handle>("SELECT handle FROM nodes WHERE parent = ? ORDER BY handle",
                                                linked.handle),
                    Code::NotFound);
}

Opened startDraft(Call& call, const Node& linked, const LoginLinkMessage& message) {
    const ByteView key = bytesOf(message.shareKey());
    const ByteView attributes = bytesOf(message.attributes());
    require(!key.empty() && !attributes.empty(), Code::WrongParameters);
    discardAbandonedDrafts(call);

    Node record;
    record.type = static_cast<std::int8_t>(NodeType::Record);
    record.account = linked.account;
    record.crypto = message.crypto();
    record.ctime = static_cast<std::uint32_t>(call.now);
    record.childkey.assign(key.begin(), key.end());
    record.attributes.assign(attributes.begin(), attributes.end());
    NodeStore store(call.database);
    store.insert(record);
    record.filesystem = filesystemOf(record.handle);
    store.update(record);

    Bytes session = randomBytes(sessionSize);
    call.database.run("INSERT INTO drafts VALUES (?, ?)", record.handle, inboxBehind(call, linked));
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
    if (node.canHold(NodeType::Record))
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
    if (node.kind() == NodeType::SharedDrive) {
        response.shareKey = std::move(node.childkey);
        response.filesystemKey =
            NodeStore(call.database).findFilesystem(node.account, node.handle).value().filesystemKey;
    } else if (node.kind() == NodeType::Record) {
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

void mailLink(Call& call, const LogoutLinkMessage& message, ByteView publicHandle) {
    const Mail mail{addressIn(message.recipient()), "You have received a Velmo",
                    fmt::format("Read it at {}/record/{}#{}", call.context.url, toBase64Url(publicHandle),
                                toBase64Url(bytesOf(message.key())))};
    call.context.afterCommit([&outbox = call.context.outbox, mail] { outbox.send(mail); });
}

void logoutLink(Call& call, const LogoutLinkMessage& message, LogoutLinkResponseT& response) {
    const Rights rights(call.database, call.caller);
    const Place place = rights.readable(required(rights.linkNode(), Code::SessionNotValid));
    const Node& record = place.node();
    require(record.kind() == NodeType::Record, Code::WrongParameters);

    const auto inbox =
        call.database.value<Handle>("SELECT inbox FROM drafts WHERE record = ?", record.handle);
    if (!inbox) {
        require(!message.delete_(), Code::Forbidden);
        response.pubhandle = record.pubhandle;
    } else if (message.delete_()) {
        deleteTree(call, place, message.clientId());
    } else if (!NodeStore(call.database).find(*inbox)) {
        // A refusal would undo the deletion, and the sender's session ends either way.
        deleteTree(call, place, message.clientId());
        response.error = static_cast<std::int32_t>(Code::NotFound);
    } else {
        response.pubhandle = deliver(call, record, *inbox, message.clientId());
        if (!textOf(message.recipient()).empty())
            mailLink(call, message, response.pubhandle);
    }
}

/// What the holder of a record's link needs: not where it lies, whether it was read, or its owner's keys.
std::unique_ptr<NodeMessageT> asPublished(Node node) {
    if (!node.isFile()) {
        node.parent = 0;
        node.childkey.clear();
    }
    node.filesystem = node.extraNumber = 0;
    node.nodekey.clear();
    node.fingerprint.clear();
    node.pubhandle.clear();
    node.shared = false;
    return messageOf(std::move(node));
}

void recordInfo(Call& call, const RecordInfoMessage& message, RecordInfoResponseT& response) {
    const Node record = Rights(call.database, call.caller).published(bytesOf(message.publicNode()));
    require(record.kind() == NodeType::Record, Code::NotFound);
    response.target =
        call.database.value<std::string>("SELECT name FROM accounts WHERE handle = ?", record.account)
            .value_or("");
    for (Node& node : NodeStore(call.database).subtree(record)) {
        if (node.handle == record.handle || (node.isFile() && node.parent == record.handle))
            response.nodes.push_back(asPublished(std::move(node)));
    }
}

} // namespace

void installLinkSessions(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    context.commands.add(Access::Anyone, loginLink);
    context.commands.add(Access::Anyone, logoutLink);
    context.commands.add(Access::Anyone, recordInfo);
}

} // namespace corvane::service
