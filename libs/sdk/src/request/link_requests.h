#pragma once

#include "action/link_text.h"
#include "cloud/cloud_types.h"
#include "protocol/links.h"
#include "request/service_request.h"

namespace corvane {

/// Makes the link of the action's node, at the level in its third number. The link becomes the action's, and
/// its public handle the text.
class CreateLinkRequest final : public ServiceRequest<CreateLinkMessage, CreateLinkResponse> {
public:
    explicit CreateLinkRequest(const Action& action);

private:
    void apply(ApiManager& api, const Response& response) override;
};

class DeleteLinkRequest final : public ServiceRequest<DeleteLinkMessage, DeleteLinkResponse> {
public:
    DeleteLinkRequest(const Action& action, Bytes publicHandle);

private:
    void apply(ApiManager& api, const Response& response) override;
};

/// Replaces the engine's session by one on a link, provided that the link's key opens its node. Fills the
/// action's name and session text.
class LoginLinkRequest final : public ServiceRequest<LoginLinkMessage, LoginLinkResponse> {
public:
    LoginLinkRequest(const Action& action, LinkText link);

    /// Starts `record` in an inbox.
    LoginLinkRequest(const Action& action, Bytes inbox, const EncryptedNodeData& record);

private:
    void apply(ApiManager& api, const Response& response) override;
    OptionalBytes findNodeKey(ApiManager& api) const;
    void leaveOldSession(ApiManager& api, NodePtr node, bool decrypted);
    void startSession(ApiManager& api);

    const LinkText link;
};

/// Delivers or discards the record that is the action's node, as its number says, and ends the session
/// whatever the answer. The link of a delivered record becomes the action's, and its public handle the text.
class LogoutLinkRequest final : public ServiceRequest<LogoutLinkMessage, LogoutLinkResponse> {
public:
    LogoutLinkRequest(const Action& action, uint64_t clientId);

private:
    bool tolerates(Error) const override { return true; }
    void apply(ApiManager& api, const Response& response) override;
};

} // namespace corvane
