#pragma once

#include "protocol/storage.h"
#include "request/node_change_request.h"

// The commands around the storage. Each storage link becomes the action's text.
namespace corvane {

/// Asks where to send a file of the action's size, which is to lie below its parent handle.
class UploadRequest final : public ServiceRequest<UploadMessage, UploadResponse> {
public:
    explicit UploadRequest(const Action& action);

private:
    void read(const Response& response) override;
};

/// Asks for the node of the node handle if the action's number is 0, else for the link in its public-key
/// slot. Fills size, crypto, attributes, metadata, and the number with the node's type; for an inbox also its
/// owner's name, public key and account handle.
class DownloadRequest final : public ServiceRequest<DownloadMessage, DownloadResponse> {
public:
    explicit DownloadRequest(const Action& action);

    /// The node that the answer for a link describes, with its attributes still to be decrypted.
    static std::shared_ptr<MutableNodeData> nodeOfLink(const Action& action);

private:
    void read(const Response& response) override;
};

/// Asks for the metadata blob that the action's parent handle names, and fills the size; with a handle of 0,
/// asks where to send a new blob of the action's size.
class TransferMetadataRequest final
    : public ServiceRequest<TransferMetadataMessage, TransferMetadataResponse> {
public:
    explicit TransferMetadataRequest(const Action& action);

private:
    void read(const Response& response) override;
};

/// Attaches a blob to the node of the node handle. The encrypted-key slot is its token, the number its kind.
class AddMetadataRequest final : public NodeChangeRequest<AddMetadataMessage, AddMetadataResponse> {
public:
    AddMetadataRequest() = default;
    AddMetadataRequest(const Action& action, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void report(ApiManager& api, MutableNodePtr node);
};

} // namespace corvane
