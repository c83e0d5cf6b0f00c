#include "drive/blob_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace corvane::service {
namespace {

// `expires` is set until a node takes the blob: an upload that nobody finished is swept away.
// Contents count up from above the 48 bits of a random handle, so that the two never meet.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS blobs (
        handle INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, size INTEGER NOT NULL,
        received INTEGER NOT NULL, secret TEXT NOT NULL, expires INTEGER);
    CREATE INDEX IF NOT EXISTS blobsByExpiry ON blobs (expires) WHERE expires IS NOT NULL;
    INSERT INTO sqlite_sequence SELECT 'blobs', 1 << 48
        WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'blobs');
    CREATE TABLE IF NOT EXISTS blobRanges (
        blob INTEGER NOT NULL, start INTEGER NOT NULL, length INTEGER NOT NULL,
        PRIMARY KEY (blob, start)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS blobUses (
        blob INTEGER NOT NULL, node INTEGER NOT NULL, PRIMARY KEY (blob, node)) WITHOUT ROWID;
)";

constexpr std::int64_t downloadLife = std::chrono::seconds(std::chrono::days(1)).count();
constexpr std::int64_t uploadLife = std::chrono::seconds(std::chrono::days(7)).count();

constexpr std::size_t entryHandleOffset = 2;
constexpr std::size_t entrySize = entryHandleOffset + sizeof(Handle);

std::vector<Handle> blobsOf(const Node& node) {
    std::vector<Handle> blobs;
    if (node.content)
        blobs.push_back(node.content);
    for (std::size_t entry = 0; entry < node.metadata.size(); entry += entrySize) {
        Handle stored = 0;
        std::memcpy(&stored, &node.metadata[entry + entryHandleOffset], sizeof stored);
        blobs.push_back(flatbuffers::EndianScalar(stored));
    }
    return blobs;
}

// A link is "<blob>.<secret>" or "<blob>.<expiry>.<seal>". It leads to its blob without a table or an index
// of its own, which would make every small file write to several more pages.

std::string uploadKey(const Blob& blob) {
    return fmt::format("{}.{}", blob.handle, blob.secret);
}

std::string downloadKey(const Blob& blob, std::int64_t expiry) {
    const Bytes seal = digest(bytesOf(fmt::format("{}.{}", expiry, blob.secret)));
    return fmt::format("{}.{}.{}", blob.handle, expiry, toBase64Url(seal));
}

/// 0 if the text does not start with one.
std::int64_t leadingNumber(std::string_view text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void setMetadataEntry(Bytes& entries, std::uint8_t kind, Handle blob) {
    std::size_t entry = 0;
    while (entry < entries.size() && entries[entry] != kind)
        entry += entrySize;
    entries.resize(std::max(entries.size(), entry + entrySize));
    entries[entry] = kind;
    const Handle stored = flatbuffers::EndianScalar(blob);
    std::memcpy(&entries[entry + entryHandleOffset], &stored, sizeof stored);
}

void BlobStore::createTables(Database& database) {
    database.execute(schema);
}

std::filesystem::path BlobStore::folder(const Context& context) {
    return context.dataFolder / "storage";
}

std::filesystem::path BlobStore::fileOf(const Context& context, Handle blob) {
    return folder(context) / fmt::format("{:012x}", blob);
}

std::filesystem::path BlobStore::partsFileOf(const Context& context, Handle blob) {
    return folder(context) / fmt::format("{:012x}.parts", blob);
}

bool BlobStore::isComplete(const Context& context, const Blob& blob) {
    // A blob that came in one piece is not counted: its file is there or not. Before its parts were kept
    // apart, the file of a blob that came in parts was there at once.
    return blob.received == blob.size ||
           (blob.received == 0 && std::filesystem::exists(fileOf(context, blob.handle)));
}

std::optional<Blob> BlobStore::findOpenUpload(const Context& context, std::string_view key) {
    const Handle handle = leadingNumber(key);
    const auto upload = context.openUploads.find(handle);
    if (!upload)
        return std::nullopt;
    Blob blob{.handle = handle, .account = upload->account, .size = upload->size, .secret = upload->secret};
    return equalSecrets(bytesOf(key), bytesOf(uploadKey(blob))) ? std::optional(blob) : std::nullopt;
}

std::string BlobStore::beginUpload(BlobKind kind, Handle account, std::uint64_t size, std::int64_t now) {
    for (const Handle abandoned : database.values<Handle>("SELECT handle FROM blobs WHERE expires < ?", now))
        remove(abandoned);
    Blob blob{.secret = randomToken()};
    const Handle chosen = kind == BlobKind::Metadata ? randomHandle() : 0;
    database.run("INSERT INTO blobs VALUES (nullif(?, 0), ?, ?, 0, ?, ?)", chosen, account, size, blob.secret,
                 now + uploadLife);
    blob.handle = static_cast<Handle>(database.lastInsertedId());
    context.afterCommit([&uploads = context.openUploads, blob, account, size] {
        uploads.add(blob.handle, {.account = account, .size = size, .secret = blob.secret});
    });
    return uploadKey(blob);
}

std::optional<Blob> BlobStore::findUpload(std::string_view key) const {
    const auto blob = find(leadingNumber(key));
    return blob && equalSecrets(bytesOf(key), bytesOf(uploadKey(*blob))) ? blob : std::nullopt;
}

bool BlobStore::fits(const Blob& blob, std::uint64_t offset, std::uint64_t length) const {
    Rows before = database.query("SELECT start, length FROM blobRanges WHERE blob = ? AND start < ? "
                                 "ORDER BY start DESC",
                                 blob.handle, offset + length);
    if (!before.next())
        return true;
    std::uint64_t knownOffset = 0;
    std::uint64_t knownLength = 0;
    before.read(knownOffset, knownLength);
    return knownOffset + knownLength <= offset || (knownOffset == offset && knownLength == length);
}

void BlobStore::receive(Blob& blob, std::uint64_t offset, std::uint64_t length) {
    if (!database.run("INSERT OR IGNORE INTO blobRanges VALUES (?, ?, ?)", blob.handle, offset, length))
        return;
    blob.received += length;
    database.run("UPDATE blobs SET received = ? WHERE handle = ?", blob.received, blob.handle);
    if (blob.received < blob.size)
        return;
    database.run("DELETE FROM blobRanges WHERE blob = ?", blob.handle);
    // Undone with the transaction if it fails; a file that was moved already, by a commit that failed, stays.
    std::error_code moved;
    std::filesystem::rename(partsFileOf(context, blob.handle), fileOf(context, blob.handle), moved);
    if (moved && !std::filesystem::exists(fileOf(context, blob.handle)))
        throw std::filesystem::filesystem_error("complete the blob", partsFileOf(context, blob.handle),
                                                moved);
}

Blob BlobStore::redeem(ByteView token, Handle account) const {
    const auto blob = findUpload({reinterpret_cast<const char*>(token.data()), token.size()});
    require(blob && blob->account == account && isComplete(context, *blob), Code::NotFound);
    return *blob;
}

std::string BlobStore::beginDownload(Handle blob, std::int64_t now) const {
    // An empty file has no blob, and nothing is ever asked of its link.
    return downloadKey(find(blob).value_or(Blob{}), now + downloadLife);
}

std::optional<Blob> BlobStore::findDownload(std::string_view key, std::int64_t now) const {
    const auto blob = find(leadingNumber(key));
    const std::int64_t expiry = leadingNumber(key.substr(key.find('.') + 1));
    const bool holds =
        blob && expiry >= now && equalSecrets(bytesOf(key), bytesOf(downloadKey(*blob, expiry)));
    return holds ? blob : std::nullopt;
}

std::optional<Blob> BlobStore::find(Handle handle) const {
    Rows row = database.query("SELECT account, size, received, secret FROM blobs WHERE handle = ?", handle);
    if (!row.next())
        return std::nullopt;
    Blob blob{.handle = handle};
    row.read(blob.account, blob.size, blob.received, blob.secret);
    return blob;
}

std::vector<Handle> BlobStore::nodesUsing(Handle blob) const {
    return database.values<Handle>("SELECT node FROM blobUses WHERE blob = ?", blob);
}

void BlobStore::retain(const Node& node) {
    for (const Handle blob : blobsOf(node)) {
        database.run("INSERT OR IGNORE INTO blobUses VALUES (?, ?)", blob, node.handle);
        database.run("UPDATE blobs SET expires = NULL WHERE handle = ? AND expires IS NOT NULL", blob);
        context.afterCommit([&uploads = context.openUploads, blob] { uploads.remove(blob); });
    }
}

void BlobStore::release(const Node& node, const Node& successor) {
    const std::vector<Handle> kept = blobsOf(successor);
    for (const Handle blob : blobsOf(node)) {
        if (std::ranges::find(kept, blob) != kept.end())
            continue;
        database.run("DELETE FROM blobUses WHERE blob = ? AND node = ?", blob, node.handle);
        if (!database.exists("SELECT 1 FROM blobUses WHERE blob = ?", blob))
            remove(blob);
    }
}

void BlobStore::remove(Handle blob) {
    database.run("DELETE FROM blobs WHERE handle = ?", blob);
    database.run("DELETE FROM blobRanges WHERE blob = ?", blob);
    context.afterCommit([&context = context, blob] {
        context.openUploads.remove(blob);
        std::error_code neverWritten;
        std::filesystem::remove(fileOf(context, blob), neverWritten);
        std::filesystem::remove(partsFileOf(context, blob), neverWritten);
    });
}

void BlobStore::requireRoom(Handle account, std::uint64_t size) const {
    const auto room = database.value<std::uint64_t>(
        "SELECT max(storageTotal - storageUsed, 0) FROM accounts WHERE handle = ?", account);
    require(size <= room.value_or(0), Code::QuotaExceeded);
}

void BlobStore::charge(Handle account, std::uint64_t size) {
    requireRoom(account, size);
    database.run("UPDATE accounts SET storageUsed = storageUsed + ? WHERE handle = ?", size, account);
}

void BlobStore::refund(Handle account, std::uint64_t size) {
    database.run("UPDATE accounts SET storageUsed = storageUsed - ? WHERE handle = ?", size, account);
}

} // namespace corvane::service
