#pragma once

#include "protocol/accounts.h"
#include "request/service_request.h"

namespace corvane {

/// Keeps the cloud model's account in step with the service. With an account handle in the action, it fetches
/// that account's name, e-mail, link and public key instead, and changes nothing.
class AccountInfoRequest final : public ServiceRequest<AccountInfoMessage, AccountInfoResponse> {
public:
    AccountInfoRequest() = default;
    explicit AccountInfoRequest(const Action& action)
        : ServiceRequest(action, {.account = action->getAccountHandle()}) {}

private:
    void apply(ApiManager& api, const Response& response) override;
    void applyEvent(ApiManager& api, const Response& response);
    void applyOwnAccount(ApiManager& api, const Response& response);
};

/// The signed-in user's record, or another user's e-mail and public key.
class UserInfoRequest final : public ServiceRequest<UserInfoMessage, UserInfoResponse> {
public:
    explicit UserInfoRequest(const Action& action);

private:
    void read(const Response& response) override;
};

class SetAccessLevelRequest final : public ServiceRequest<SetAccessLevelMessage, SetAccessLevelResponse> {
public:
    explicit SetAccessLevelRequest(const Action& action)
        : ServiceRequest(action,
                         {.userHandle = action->getUserHandle(), .accessLevel = action->getNumber()}) {}
};

/// A user who gives up their own access is signed out.
class RevokeAccountAccessRequest final
    : public ServiceRequest<RevokeAccountAccessMessage, RevokeAccountAccessResponse> {
public:
    explicit RevokeAccountAccessRequest(const Action& action)
        : ServiceRequest(action, {.user = action->getUserHandle()}) {}

private:
    void apply(ApiManager& api, const Response& response) override;
};

enum class AccountValue : int32_t {
    CryptoScheme, ///< The action's first number.
    Deletion,     ///< The action's text is the reason. It ends the session.
};

class SetAccountValueRequest final : public ServiceRequest<SetAccountValueMessage, SetAccountValueResponse> {
public:
    SetAccountValueRequest(const Action& action, AccountValue kind);

private:
    void apply(ApiManager& api, const Response&) override;

    const AccountValue kind;
};

class SetDefaultAccountRequest final
    : public ServiceRequest<SetDefaultAccountMessage, SetDefaultAccountResponse> {
public:
    explicit SetDefaultAccountRequest(const Action& action)
        : ServiceRequest(action, {.account = action->getAccountHandle()}) {}
};

class AddContactRequest final : public ServiceRequest<AddContactMessage, AddContactResponse> {
public:
    explicit AddContactRequest(const Action& action)
        : ServiceRequest(action, {.email = action->getEmailString()}) {}
};

} // namespace corvane
