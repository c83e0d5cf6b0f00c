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

} // namespace corvane
