#include "drive/changes.h"
#include "drive/event_log.h"
#include "protocol/nodes.h"
#include "protocol/spaces.h"
#include "sharing/sharing.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace corvane::service {
namespace {

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS meetingRooms (
        drive INTEGER PRIMARY KEY REFERENCES nodes (handle) ON DELETE CASCADE, name TEXT NOT NULL,
        signingKey BLOB NOT NULL);
)";

/// The scheme that wraps a key with an account's public key.
constexpr std::uint8_t asymmetricCrypto = 1;
constexpr std::int64_t meetingTokenSeconds = 24 * 60 * 60;

Place findDrive(Call& call, Handle handle) {
    Place place = Rights(call.database, call.caller).readable(handle);
    require(place.node().kind() == NodeType::SharedDrive, Code::WrongParameters);
    return place;
}

void grant(Call& call, const Node& drive, const ShareFilesystemMessage& message) {
    const ByteView key = bytesOf(message.nodekey());
    require(!key.empty() && AccessLevel{message.accessLevel()} <= AccessLevel::ReadOnly,
            Code::WrongParameters);

    NodeStore store(call.database);
    FilesystemMessageT filesystem = store.findFilesystem(drive.account, drive.handle).value();
    filesystem.crypto = asymmetricCrypto;
    filesystem.nodekey.assign(key.begin(), key.end());
    filesystem.target = message.account();
    filesystem.permissions = message.accessLevel();
    filesystem.ctime = static_cast<std::uint32_t>(call.now);
    store.putFilesystem(message.account(), filesystem);

    NewSharedDriveResponseT event;
    event.clientId = message.clientId();
    event.filesystem = std::make_unique<FilesystemMessageT>(std::move(filesystem));
    event.node = messageOf(drive);
    publish(call, {message.account()}, event);
}

void revoke(Call& call, const Node& drive, const ShareFilesystemMessage& message) {
    NodeStore store(call.database);
    if (!store.findFilesystem(message.account(), drive.handle))
        return;
    store.removeFilesystem(message.account(), drive.handle);

    DeleteNodeResponseT event;
    event.clientId = message.clientId();
    event.node = drive.handle;
    publish(call, {message.account()}, event);
}

void shareFilesystem(Call& call, const ShareFilesystemMessage& message, ShareFilesystemResponseT&) {
    const Place place = findDrive(call, message.node());
    const Node& drive = place.node();
    require(drive.account == call.caller.account, Code::Forbidden);
    require(message.account() != drive.account, Code::WrongParameters);
    require(call.database.exists("SELECT 1 FROM accounts WHERE handle = ?", message.account()),
            Code::NotFound);
    (message.delete_() ? revoke : grant)(call, drive, message);
    logNodeCommand(call, place);
}

/// The owner learns of every access. Others learn of their own alone: the public handle of a link would give
/// them its rights, since they have the key already. For that reason the owner's read-only users do not learn
/// of a link that writes.
void sharedDriveInfo(Call& call, const SharedDriveInfoMessage& message, SharedDriveInfoResponseT& response) {
    const Node drive = findDrive(call, message.node()).node();
    const bool isOwner = drive.account == call.caller.account;
    const auto newEntry = [&]() -> DriveAccessMessageT& {
        return *response.accesses.emplace_back(std::make_unique<DriveAccessMessageT>());
    };

    for (Rows row = call.database.query(
             "SELECT account, name, permissions, ctime FROM filesystems JOIN accounts ON handle = account "
             "WHERE root = ? AND account != source AND (? OR account = ?) ORDER BY ctime, account",
             drive.handle, isOwner, call.caller.account);
         row.next();) {
        auto& entry = newEntry();
        row.read(entry.account, entry.name, entry.accessLevel, entry.ctime);
    }
    for (Rows row = call.database.query("SELECT pubhandle, accessLevel, ctime FROM links WHERE node = ? AND "
                                        "((? AND accessLevel >= ?) OR pubhandle = (SELECT pubhandle FROM "
                                        "linkSessions WHERE digest = ?)) "
                                        "ORDER BY rowid",
                                        drive.handle, isOwner, call.caller.accessLevel,
                                        digest(bytesOf(call.caller.linkSession)));
         row.next();) {
        auto& entry = newEntry();
        row.read(entry.pubhandle, entry.accessLevel, entry.ctime);
    }
}

/// A JSON Web Token under HMAC-SHA-256.
std::string signToken(std::string_view claims, ByteView key) {
    const std::string content =
        toBase64Url(bytesOf(R"({"alg":"HS256","typ":"JWT"})")) + '.' + toBase64Url(bytesOf(claims));
    Bytes signature(SHA256_DIGEST_LENGTH);
    require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(content).data(),
                 content.size(), signature.data(), nullptr),
            Code::Unknown);
    return content + '.' + toBase64Url(signature);
}

void getMeetingAccess(Call& call, const GetMeetingAccessMessage& message,
                      GetMeetingAccessResponseT& response) {
    const Handle drive = findDrive(call, message.drive()).node().handle;
    call.database.run("INSERT OR IGNORE INTO meetingRooms VALUES (?, ?, ?)", drive, randomToken(),
                      randomBytes(SHA256_DIGEST_LENGTH));
    Rows room = call.database.query("SELECT name, signingKey FROM meetingRooms WHERE drive = ?", drive);
    room.next();
    response.room = room.get<std::string>(0);
    response.jwt = signToken(fmt::format(R"({{"room":"{}","sub":"{}","exp":{}}})", response.room,
                                         call.caller.user, call.now + meetingTokenSeconds),
                             room.get<ByteView>(1));
}

} // namespace

void installSharedDrives(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    context.commands.add(Access::Writer, shareFilesystem);
    context.commands.add(Access::Anyone, sharedDriveInfo);
    context.commands.add(Access::Member, getMeetingAccess);
}

} // namespace corvane::service
