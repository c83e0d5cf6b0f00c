#pragma once

#include "cloud/cloud_types.h"
#include "protocol/spaces.h"
#include "request/service_request.h"

// The service knows no name of a secret space: in the cloud model it bears the action's. The space becomes
// the action's node.
namespace corvane {

/// Creates a space from the action's auth and the wrapped key in its private-key slot, and leaves it open.
class NewSecretRequest final : public ServiceRequest<NewSecretMessage, NewSecretResponse> {
public:
    NewSecretRequest(const Action& action, const EncryptedNodePtr& space);

private:
    void apply(ApiManager& api, const Response& response) override;
};

/// Opens the space of the action's auth with its password key, or that of its node handle with the key in its
/// extra data.
class OpenSecretRequest final : public ServiceRequest<OpenSecretMessage, OpenSecretResponse> {
public:
    explicit OpenSecretRequest(const Action& action);

private:
    void apply(ApiManager& api, const Response& response) override;
};

/// Gives the open space of the node handle the action's auth, and the wrapped key in its private-key slot.
class UpdateSecretRequest final : public ServiceRequest<UpdateSecretMessage, UpdateSecretResponse> {
public:
    explicit UpdateSecretRequest(const Action& action);

private:
    void apply(ApiManager& api, const Response& response) override;
};

} // namespace corvane
