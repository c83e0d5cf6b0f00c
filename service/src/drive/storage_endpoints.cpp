#include "drive/blob_file.h"
#include "drive/blob_store.h"
#include "drive/storage.h"

#include <charconv>
#include <system_error>

namespace corvane::service {
namespace {

struct Range {
    std::uint64_t offset;
    std::uint64_t length;
};

std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A path is "<key>/<first>-<last>", within one block, or "<key>" for the whole of a small blob.
std::string_view keyOf(std::string_view path) {
    return path.substr(0, path.find('/'));
}

std::optional<Range> rangeOf(std::string_view path, const Blob& blob) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return blob.size <= largestMetadata ? std::optional(Range{0, blob.size}) : std::nullopt;
    const std::string_view text = path.substr(slash + 1);
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto first = parseNumber(text.substr(0, dash));
    const auto last = parseNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last || *last >= blob.size || *first / blockSize != *last / blockSize)
        return std::nullopt;
    return Range{*first, *last - *first + 1};
}

/// A blob in one piece is written aside and then given its name, without a turn at the database unless the
/// service has restarted since the upload began. Nothing unless the post is such a piece.
std::optional<Reply> uploadWhole(Context& context, const Post& post) {
    const std::string_view key = keyOf(post.path);
    std::optional<Blob> blob = BlobStore::findOpenUpload(context, key);
    const bool wasOpen = blob.has_value();
    if (!wasOpen)
        context.transactQuietly(
            [&](Database& database) { blob = BlobStore(context, database).findUpload(key); });
    const auto range = blob ? rangeOf(post.path, *blob) : std::nullopt;
    if (!range || range->length != blob->size || post.body.size() != blob->size)
        return std::nullopt;

    const std::filesystem::path file = BlobStore::fileOf(context, blob->handle);
    const bool placed = placeBlobFile(file, post.body);
    // A blob that was removed meanwhile may not have found this file yet.
    if (placed && wasOpen && !BlobStore::findOpenUpload(context, key)) {
        std::error_code removedAlready;
        std::filesystem::remove(file, removedAlready);
        return Reply{Status::NotFound, {}};
    }
    return Reply{Status::Ok, BlobStore::isComplete(context, *blob) ? std::string(key) : std::string()};
}

Reply upload(Context& context, const Post& post) {
    if (auto reply = uploadWhole(context, post))
        return std::move(*reply);

    const std::string_view key = keyOf(post.path);
    std::optional<Blob> blob;
    std::optional<Range> range;
    // Asked again after the write, which runs outside the transaction while other parts arrive.
    const auto admit = [&](const BlobStore& blobs) {
        blob = blobs.findUpload(key);
        range = blob ? rangeOf(post.path, *blob) : std::nullopt;
        if (range && (range->length != post.body.size() || !blobs.fits(*blob, range->offset, range->length)))
            range.reset();
        return range && !BlobStore::isComplete(context, *blob);
    };

    bool wanted = false;
    context.transactQuietly([&](Database& database) { wanted = admit(BlobStore(context, database)); });
    if (wanted) {
        writeBlobFile(BlobStore::partsFileOf(context, blob->handle), range->offset, post.body);
        context.transactQuietly([&](Database& database) {
            if (BlobStore blobs(context, database); admit(blobs))
                blobs.receive(*blob, range->offset, range->length);
        });
    }

    if (!range)
        return {blob ? Status::BadRequest : Status::NotFound, {}};
    return {Status::Ok, BlobStore::isComplete(context, *blob) ? std::string(key) : std::string()};
}

Reply download(Context& context, const Post& post) {
    std::optional<Blob> blob;
    context.transactQuietly([&](Database& database) {
        blob = BlobStore(context, database).findDownload(keyOf(post.path), context.switches.now());
    });
    if (!blob)
        return {Status::NotFound, {}};
    const auto range = rangeOf(post.path, *blob);
    if (!range)
        return {Status::BadRequest, {}};
    try {
        return {Status::Ok,
                readBlobFile(BlobStore::fileOf(context, blob->handle), range->offset, range->length)};
    } catch (const std::system_error&) {
        return {Status::NotFound, {}}; // A client would repeat any other failure without end.
    }
}

} // namespace

void installStorageEndpoints(Context& context) {
    std::filesystem::create_directories(BlobStore::folder(context));
    context.endpoints.emplace(uploadEndpoint, [&context](Post& post) { return upload(context, post); });
    context.endpoints.emplace(downloadEndpoint, [&context](Post& post) { return download(context, post); });
}

} // namespace corvane::service
