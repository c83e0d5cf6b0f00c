#include "request/account/session_requests.h"

#include "action/operations.h"
#include "api/session_manager.h"
#include "crypto/base64.h"
#include "request/account/key_set.h"
#include "request/account/records.h"

namespace corvane {
namespace {

std::shared_ptr<SessionInfoData> toSessionInfo(const SessionMessage& message) {
    auto session = std::make_shared<MutableSessionInfoData>();
    session->setId(message.id());
    session->setCreationTime(message.creationTime());
    session->setLastTime(message.lastTime());
    session->setIp(toShownText(message.ip()));
    session->setUserAgent(toShownText(message.userAgent()));
    session->setActive(message.active());
    session->setLastPing(message.lastPing());
    return session;
}

bool startsEnrolment(const ActionData& action) {
    return TwoFactorOperation{action.getNumber()} == TwoFactorOperation::GenerateUrl;
}

} // namespace

void LogoutRequest::apply(ApiManager& api, const Response&) {
    api.getSessionManager().logout(finishing());
}

void NewSessionRequest::apply(ApiManager& api, const Response& response) {
    const Session& current = api.getSession();
    api.getCryptoManager().decryptSession(
        toBytes(response.session()), current.userPrivateKey,
        step(&NewSessionRequest::handOver, current.masterKey, current.accountHandle));
}

void NewSessionRequest::handOver(const Bytes& masterKey, Handle account, std::string session) {
    if (session.empty())
        return fail(Error::Cryptographic);
    action->setSession(savedSession::make(session, masterKey));
    action->setNodeHandle(getResponse()->id());
    action->setAccountHandle(account);
    notifyFinished();
}

void SessionInfoRequest::read(const Response& response) {
    action->setNodeHandleText(Base64::encodeHandle(response.currentId(), Base64::sessionIdSize));
    const auto sessions = toRecords(response.sessions(), toSessionInfo);
    const auto active = listOrEmpty(SharedList<SessionInfoData>{});
    const auto ended = listOrEmpty(SharedList<SessionInfoData>{});
    for (const auto& session : *sessions)
        (session->isActive() ? active : ended)->push_back(session);
    action->setLoginSessions(active);
    action->setLogoutSessions(ended);
}

Manage2faRequest::Manage2faRequest(const Action& action) : ServiceRequest(action) {
    Message message{.operation = static_cast<uint8_t>(action->getNumber())};
    if (!startsEnrolment(*action))
        message.code = action->getNumber3();
    setMessage(message);
}

void Manage2faRequest::read(const Response& response) {
    if (startsEnrolment(*action) && response.url())
        action->setText(toText(response.url()));
}

void NoticeCredentialsRequest::apply(ApiManager& api, const Response& response) {
    api.getCryptoManager().decryptNodeKey(SchemeId::Asymmetric, toBytes(response.password()),
                                          api.getSession().accountPrivateKey,
                                          step(&NoticeCredentialsRequest::handOver));
}

void NoticeCredentialsRequest::handOver(OptionalBytes password) {
    if (!password)
        return fail(Error::Cryptographic);
    action->setPassword(std::string(password->begin(), std::ranges::find(*password, 0)));
    notifyFinished();
}

void ForgotPasswordRequest::read(const Response& response) {
    if (response.recoveryId())
        action->setText(toText(response.recoveryId()));
}

} // namespace corvane
