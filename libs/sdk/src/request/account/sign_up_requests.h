#pragma once

#include "protocol/sign_up.h"
#include "request/service_request.h"

namespace corvane {

class VerifyEmailRequest final : public ServiceRequest<VerifyEmailMessage, VerifyEmailResponse> {
public:
    explicit VerifyEmailRequest(const Action& action);

private:
    void read(const Response& response) override;
};

/// A join link is the web address, "/join/", the invitation's public handle, '#' and a key that the service
/// never sees.
struct JoinLink {
    Bytes publicHandle;
    Bytes key;

    static std::optional<JoinLink> parse(std::string_view link);
    std::string toText(const std::string& webUrl) const;
};

class CreateJoinLinkRequest final : public ServiceRequest<CreateJoinLinkMessage, CreateJoinLinkResponse> {
public:
    CreateJoinLinkRequest(const Action& action, Bytes linkKey, Bytes wrappedAccountKey);

private:
    void apply(ApiManager& api, const Response& response) override;

    const Bytes linkKey;
};

/// Leaves the account key's text in the action's session slot.
class CheckJoinLinkRequest final : public ServiceRequest<CheckJoinLinkMessage, CheckJoinLinkResponse> {
public:
    CheckJoinLinkRequest(const Action& action, const JoinLink& link);

private:
    void read(const Response& response) override;
    void apply(ApiManager& api, const Response& response) override;

    const Bytes linkKey;
};

} // namespace corvane
