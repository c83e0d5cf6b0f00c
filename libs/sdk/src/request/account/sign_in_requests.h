#pragma once

#include "cloud/cloud_types.h"
#include "protocol/sessions.h"
#include "protocol/sign_up.h"
#include "request/account/key_set.h"
#include "request/service_request.h"

/// The requests that start a session. A problem with the invoicing does not keep them from it: the action
/// ends with that error and a session.
namespace corvane {

/// Resumes the action's saved session; or signs in with its recovery id, PIN and recovery key; or, given
/// `password`, signs in with that, which inside the same user's session only confirms it.
class LoginRequest final : public ServiceRequest<LoginMessage, LoginResponse> {
public:
    explicit LoginRequest(const Action& action, PasswordKeys password = {});

private:
    bool tolerates(Error error) const override { return error.is(Error::InvoicingProblem); }
    void read(const Response& response) override;
    void apply(ApiManager& api, const Response& response) override;

    bool confirmsPassword(const Response& response) const;
    Bytes findMasterKey(ApiManager& api, const Response& response) const;
    void resume(ApiManager& api, const Response& response);

    const std::string email;
    const Bytes passwordKey;
};

/// What a sign-up has made, open for the session and sealed for the service.
struct NewKeys {
    Session open;
    std::optional<SealedUser> user; ///< Absent if the signed-in user goes on.
    SealedAccount account;
};

class CreateAccountRequest final : public ServiceRequest<CreateAccountMessage, CreateAccountResponse> {
public:
    CreateAccountRequest(const Action& action, const NewKeys& keys, const EncryptedNodeList& roots);

private:
    bool tolerates(Error error) const override { return error.is(Error::InvoicingProblem); }
    void apply(ApiManager& api, const Response& response) override;

    Session session;
};

/// Of `keys` it needs the master key, the account key sealed under it, and a new user if there is one.
class JoinAccountRequest final : public ServiceRequest<JoinAccountMessage, JoinAccountResponse> {
public:
    JoinAccountRequest(const Action& action, const NewKeys& keys);

private:
    bool tolerates(Error error) const override { return error.is(Error::InvoicingProblem); }
    void read(const Response& response) override;
    void apply(ApiManager& api, const Response& response) override;

    const std::string email;
    const Bytes masterKey;
};

} // namespace corvane
