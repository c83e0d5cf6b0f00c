#pragma once

#include "protocol/sessions.h"
#include "request/service_request.h"

namespace corvane {

/// Ends the local session whatever the service answers.
class LogoutRequest final : public ServiceRequest<LogoutMessage, LogoutResponse> {
public:
    explicit LogoutRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    bool tolerates(Error) const override { return true; }
    void apply(ApiManager& api, const Response&) override;
};

/// Opens a further session for the caller to use. The engine's own stays.
class NewSessionRequest final : public ServiceRequest<NewSessionMessage, NewSessionResponse> {
public:
    explicit NewSessionRequest(const Action& action)
        : ServiceRequest(action, {.account = action->getAccountHandle()}) {}

private:
    void apply(ApiManager& api, const Response& response) override;
    void handOver(const Bytes& masterKey, Handle account, std::string session);
};

class SessionInfoRequest final : public ServiceRequest<SessionInfoMessage, SessionInfoResponse> {
public:
    explicit SessionInfoRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response& response) override;
};

class PingRequest final : public ServiceRequest<PingMessage, PingResponse> {
public:
    explicit PingRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response&) override { LOG_INFO("Ping here....."); }
};

class Manage2faRequest final : public ServiceRequest<Manage2faMessage, Manage2faResponse> {
public:
    explicit Manage2faRequest(const Action& action);

private:
    void read(const Response& response) override;
};

/// Fetches the password of the mail account that sends reports.
class NoticeCredentialsRequest final
    : public ServiceRequest<NoticeCredentialsMessage, NoticeCredentialsResponse> {
public:
    explicit NoticeCredentialsRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void apply(ApiManager& api, const Response& response) override;
    void handOver(OptionalBytes password);
};

class ChangePasswordRequest final : public ServiceRequest<ChangePasswordMessage, ChangePasswordResponse> {
public:
    ChangePasswordRequest(const Action& action, Bytes wrappedMasterKey, Bytes authentication)
        : ServiceRequest(action, {.key = std::move(wrappedMasterKey), .auth = std::move(authentication)}) {}
};

class ForgotPasswordRequest final : public ServiceRequest<ForgotPasswordMessage, ForgotPasswordResponse> {
public:
    explicit ForgotPasswordRequest(const Action& action)
        : ServiceRequest(action, {.email = action->getEmailString()}) {}

private:
    void read(const Response& response) override;
};

} // namespace corvane
