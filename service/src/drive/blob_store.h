#pragma once

#include "core/context.h"
#include "drive/node_store.h"

namespace corvane::service {

/// Stored ciphertext: the content of files, or a metadata item such as a thumbnail. Copies of a file share
/// it.
struct Blob {
    Handle handle = 0;
    Handle account = 0; ///< For whom it was uploaded.
    std::uint64_t size = 0;
    std::uint64_t received = 0; ///< Of the bytes that came in parts.
    std::string secret;         ///< Random. The keys of its links are made from it.
};

/// A metadata item of a public link is asked for by its handle alone, so that handle must not be guessable.
enum class BlobKind { Content, Metadata };

/// The entries of a node's `metadata`: kind, flag and blob handle.
void setMetadataEntry(Bytes& entries, std::uint8_t kind, Handle blob);

/// The blobs, who uses them, and what they cost. Their bytes lie in files of the folder "storage".
class BlobStore {
public:
    BlobStore(Context& context, Database& database) : context(context), database(database) {}
    explicit BlobStore(Call& call) : BlobStore(call.context, call.database) {}

    static void createTables(Database& database);
    static std::filesystem::path folder(const Context& context);
    /// Holds the blob's bytes once they are all there, and only then.
    static std::filesystem::path fileOf(const Context& context, Handle blob);
    /// Holds the parts of a blob that comes in several.
    static std::filesystem::path partsFileOf(const Context& context, Handle blob);
    static bool isComplete(const Context& context, const Blob& blob);
    /// The upload that the key names, if it is open; without the database.
    static std::optional<Blob> findOpenUpload(const Context& context, std::string_view key);

    /// Returns the key of the upload link. Once the blob is complete, that key is its token.
    std::string beginUpload(BlobKind kind, Handle account, std::uint64_t size, std::int64_t now);
    std::optional<Blob> findUpload(std::string_view key) const;
    /// Whether the range is new, or exactly one that came before.
    bool fits(const Blob& blob, std::uint64_t offset, std::uint64_t length) const;
    /// Counts a part that was written; the last one completes the file.
    void receive(Blob& blob, std::uint64_t offset, std::uint64_t length);
    /// The complete blob that a token of this account names.
    Blob redeem(ByteView token, Handle account) const;

    /// Returns the key of a download link, which holds for a day.
    std::string beginDownload(Handle blob, std::int64_t now) const;
    std::optional<Blob> findDownload(std::string_view key, std::int64_t now) const;

    std::optional<Blob> find(Handle handle) const;
    std::vector<Handle> nodesUsing(Handle blob) const;

    /// A blob stays for as long as a node refers to it. `release` spares the blobs that `successor` refers
    /// to.
    void retain(const Node& node);
    void release(const Node& node, const Node& successor = {});

    /// An account pays for the size of each of its files. `charge` refuses what does not fit.
    void requireRoom(Handle account, std::uint64_t size) const;
    void charge(Handle account, std::uint64_t size);
    void refund(Handle account, std::uint64_t size);

private:
    void remove(Handle blob);

    Context& context;
    Database& database;
};

} // namespace corvane::service
