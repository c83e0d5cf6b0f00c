#include "drive/changes.h"
#include "protocol/spaces.h"
#include "sharing/sharing.h"

namespace corvane::service {
namespace {

// A space has no name here: it is found by the value that the client derives from its name and password.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS secrets (
        root INTEGER PRIMARY KEY REFERENCES nodes (handle) ON DELETE CASCADE, account INTEGER NOT NULL,
        authDigest BLOB NOT NULL, UNIQUE (account, authDigest));
)";

std::optional<Handle> findByAuth(Call& call, ByteView auth) {
    return call.database.value<Handle>("SELECT root FROM secrets WHERE account = ? AND authDigest = ?",
                                       call.caller.account, digest(auth));
}

void setAuth(Call& call, Handle space, ByteView auth) {
    require(!auth.empty(), Code::WrongParameters);
    require(findByAuth(call, auth).value_or(space) == space, Code::AlreadyExists);
    call.database.run("INSERT OR REPLACE INTO secrets VALUES (?, ?, ?)", space, call.caller.account,
                      digest(auth));
}

void openInSession(Call& call, Handle space) {
    call.database.run("INSERT OR IGNORE INTO openSecrets VALUES (?, ?)", space, call.caller.session);
}

void newSecret(Call& call, const NewSecretMessage& message, NewSecretResponseT& response) {
    require(message.node(), Code::WrongParameters);
    Node space = nodeFrom(*message.node(), call.now);
    require(space.kind() == NodeType::Secret, Code::WrongParameters);
    space.account = call.caller.account;

    response.filesystem = std::make_unique<FilesystemMessageT>(
        NodeStore(call.database).insertRoot(space, bytesOf(message.secretKey()), defaultCrypto));
    setAuth(call, space.handle, bytesOf(message.auth()));
    openInSession(call, space.handle);
    response.nodes.push_back(messageOf(std::move(space)));
}

Handle findRequested(Call& call, const OpenSecretMessage& message) {
    if (message.node()) {
        // Recovery: the client has the key of the space, which the service cannot check.
        require(call.caller.accessLevel == AccessLevel::ReadWrite, Code::Forbidden);
        require(call.database.exists("SELECT 1 FROM secrets WHERE root = ? AND account = ?", message.node(),
                                     call.caller.account),
                Code::NotFound);
        return message.node();
    }
    const auto space = findByAuth(call, bytesOf(message.auth()));
    call.context.throttle.judge("secret spaces of " + std::to_string(call.caller.user), call.now,
                                space.has_value(), Code::NotFound);
    return *space;
}

void openSecret(Call& call, const OpenSecretMessage& message, OpenSecretResponseT& response) {
    const Handle space = findRequested(call, message);
    openInSession(call, space);

    const NodeStore store(call.database);
    response.filesystem =
        std::make_unique<FilesystemMessageT>(store.findFilesystem(call.caller.account, space).value());
    store.walk(
        store.find(space).value(), [](const Node&, std::uint32_t depth) { return depth == 0; },
        [&](Node& node) { response.nodes.push_back(messageOf(std::move(node))); });
}

void updateSecret(Call& call, const UpdateSecretMessage& message, UpdateSecretResponseT&) {
    const Node space = Rights(call.database, call.caller).writable(message.node()).node();
    const ByteView key = bytesOf(message.newSecretKey());
    require(space.kind() == NodeType::Secret && !key.empty(), Code::WrongParameters);
    setAuth(call, space.handle, bytesOf(message.newAuth()));

    NodeStore store(call.database);
    FilesystemMessageT filesystem = store.findFilesystem(space.account, space.handle).value();
    filesystem.nodekey.assign(key.begin(), key.end());
    store.putFilesystem(space.account, filesystem);
}

} // namespace

void installSecrets(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    context.commands.add(Access::Writer, newSecret);
    context.commands.add(Access::Member, openSecret);
    context.commands.add(Access::Writer, updateSecret);
}

} // namespace corvane::service
