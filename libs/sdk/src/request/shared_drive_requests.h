#pragma once

#include "protocol/spaces.h"
#include "request/node_change_request.h"

namespace corvane {

/// Creates a drive whose wrapped key is in the action's private-key slot. The drive becomes the action's
/// node, and bears the action's name in this client until a rename tells the service.
class NewSharedDriveRequest final : public NodeChangeRequest<NewSharedDriveMessage, NewSharedDriveResponse> {
public:
    NewSharedDriveRequest() = default;
    NewSharedDriveRequest(const Action& action, const EncryptedNodePtr& drive, uint64_t clientId);

private:
    void apply(ApiManager& api, const Response& response) override;
    void storeDrive(ApiManager& api, bool);
    void report(ApiManager& api, MutableNodePtr drive);
};

/// Shares the drive of the node handle with the account of the account handle, at the level in the action's
/// third number; or, if its first number is not 0, withdraws the share.
class ShareFilesystemRequest final : public ServiceRequest<ShareFilesystemMessage, ShareFilesystemResponse> {
public:
    /// `driveKey` is wrapped for that account, and empty for a withdrawal.
    ShareFilesystemRequest(const Action& action, Bytes driveKey, uint64_t clientId);
};

/// Fills the action's permissions for the drive of the node handle. A link has handle 0, and its whole text
/// as its name.
class SharedDriveInfoRequest final : public ServiceRequest<SharedDriveInfoMessage, SharedDriveInfoResponse> {
public:
    explicit SharedDriveInfoRequest(const Action& action);

private:
    void apply(ApiManager& api, const Response& response) override;
};

/// The room of the drive of the node handle becomes the action's text, and its token the session text.
class GetMeetingAccessRequest final
    : public ServiceRequest<GetMeetingAccessMessage, GetMeetingAccessResponse> {
public:
    explicit GetMeetingAccessRequest(const Action& action);

private:
    void read(const Response& response) override;
};

} // namespace corvane
