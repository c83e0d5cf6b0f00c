#include "accounts/accounts.h"
#include "drive/blob_store.h"
#include "drive/changes.h"
#include "drive/event_log.h"
#include "drive/storage.h"
#include "protocol/storage.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::service {
namespace {

constexpr std::uint8_t lastMetadataKind = 2;

std::string uploadLink(Call& call, BlobKind kind, Handle account, std::uint64_t size) {
    require(size > 0, Code::WrongParameters);
    return fmt::format("{}/{}/{}", call.context.url, uploadEndpoint,
                       BlobStore(call).beginUpload(kind, account, size, call.now));
}

std::string downloadLink(Call& call, Handle blob) {
    return fmt::format("{}/{}/{}", call.context.url, downloadEndpoint,
                       BlobStore(call).beginDownload(blob, call.now));
}

void upload(Call& call, const UploadMessage& message, UploadResponseT& response) {
    const Place parent = Rights(call.database, call.caller).writable(message.parent());
    require(parent.node().canHold(NodeType::File), Code::WrongParameters);
    BlobStore(call).requireRoom(parent.node().account, message.size());
    response.link = uploadLink(call, BlobKind::Content, parent.node().account, message.size());
}

Node findDownloaded(Call& call, const DownloadMessage& message) {
    if (message.publicNode())
        return Rights(call.database, call.caller).published(bytesOf(message.publicNode()));

    if (const std::string_view session = textOf(message.session()); !session.empty()) {
        Caller link;
        link.linkSession = session;
        const Caller other = findSession(call.database, session).value_or(link);
        return Rights(call.database, other).readable(message.privateNode()).node();
    }
    const Place place = Rights(call.database, call.caller).readable(message.privateNode());
    logNodeCommand(call, place);
    return place.node();
}

void download(Call& call, const DownloadMessage& message, DownloadResponseT& response) {
    Node node = findDownloaded(call, message);
    if (node.isFile())
        response.link = downloadLink(call, node.content);
    if (node.canHold(NodeType::Record)) {
        Rows owner = call.database.query("SELECT handle, name, publicKey FROM accounts WHERE handle = ?",
                                         node.account);
        if (owner.next())
            owner.read(response.account, response.target, response.publicKey);
    }
    response.type = node.type;
    response.crypto = node.crypto;
    response.size = node.size;
    response.attributes = std::move(node.attributes);
    response.metadata = std::move(node.metadata);
}

void transferMetadata(Call& call, const TransferMetadataMessage& message,
                      TransferMetadataResponseT& response) {
    const Rights rights(call.database, call.caller);
    if (!message.metadata()) {
        require(message.size() <= largestMetadata, Code::WrongParameters);
        response.link = uploadLink(call, BlobKind::Metadata, rights.payingAccount(), message.size());
        return;
    }
    const BlobStore blobs(call);
    const auto offersIt = [&](Handle node) {
        const bool isItsContent = NodeStore(call.database).find(node).value().content == message.metadata();
        return !isItsContent && rights.isReadableOrPublished(node);
    };
    require(std::ranges::any_of(blobs.nodesUsing(message.metadata()), offersIt), Code::NotFound);
    response.link = downloadLink(call, message.metadata());
    response.size = blobs.find(message.metadata()).value().size;
}

void addMetadata(Call& call, const AddMetadataMessage& message, AddMetadataResponseT& response) {
    const Rights rights(call.database, call.caller);
    const Place place = rights.writable(message.node());
    BlobStore blobs(call);
    const Blob blob = blobs.redeem(bytesOf(message.token()), rights.payingAccount());
    require(message.type() <= lastMetadataKind && blob.size <= largestMetadata, Code::WrongParameters);

    Node node = place.node();
    setMetadataEntry(node.metadata, message.type(), blob.handle);
    blobs.retain(node);
    blobs.release(place.node(), node);
    NodeStore store(call.database);
    store.update(node);

    response.clientId = message.clientId();
    response.node = node.handle;
    response.metadata = std::move(node.metadata);
    publish(call, store.audienceOf(place.root().handle), response);
}

} // namespace

void installStorageCommands(Context& context) {
    context.commands.add(Access::Anyone, upload);
    context.commands.add(Access::Anyone, download);
    context.commands.add(Access::Anyone, transferMetadata);
    context.commands.add(Access::Anyone, addMetadata);
}

} // namespace corvane::service
