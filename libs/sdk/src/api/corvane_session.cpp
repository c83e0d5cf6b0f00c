#include "api/corvane_slots.h"

namespace corvane {
namespace {

/// In place of a two-factor code.
constexpr int32_t noCode = -1;

} // namespace

void Corvane::login(const std::string& email, const std::string& password, ActionListener* listener) {
    send(ActionType::Login, listener, {.email = email, .password = password, .number3 = noCode});
}

void Corvane::login2fa(const std::string& email, const std::string& password, int32_t code,
                       ActionListener* listener) {
    send(ActionType::Login, listener, {.email = email, .password = password, .number3 = code});
}

void Corvane::loginIntoAccount(const std::string& email, const std::string& password, Handle account,
                               ActionListener* listener) {
    send(ActionType::Login, listener,
         {.account = account, .email = email, .password = password, .number3 = noCode});
}

void Corvane::loginIntoAccount2fa(const std::string& email, const std::string& password, int32_t code,
                                  Handle account, ActionListener* listener) {
    send(ActionType::Login, listener,
         {.account = account, .email = email, .password = password, .number3 = code});
}

void Corvane::checkPassword(const std::string& password, ActionListener* listener) {
    send(ActionType::Login, listener, {.password = password, .number3 = noCode});
}

void Corvane::resumeSession(const std::string& session, ActionListener* listener) {
    send(ActionType::Login, listener, {.session = session});
}

void Corvane::recoverAccount(const std::string& recoveryId, const std::string& email,
                             const std::string& recoveryKey, int32_t pin, ActionListener* listener) {
    send(ActionType::Login, listener,
         {.email = email, .password = recoveryKey, .text = recoveryId, .number = pin, .number3 = noCode});
}

void Corvane::recoverAccount2fa(const std::string& recoveryId, const std::string& email,
                                const std::string& recoveryKey, int32_t pin, int32_t code,
                                ActionListener* listener) {
    send(ActionType::Login, listener,
         {.email = email, .password = recoveryKey, .text = recoveryId, .number = pin, .number3 = code});
}

void Corvane::logout(ActionListener* listener) {
    send(ActionType::Logout, listener, {});
}

void Corvane::newSession(ActionListener* listener) {
    send(ActionType::NewSession, listener, {});
}

void Corvane::newSessionIntoAccount(Handle account, ActionListener* listener) {
    send(ActionType::NewSession, listener, {.account = account});
}

void Corvane::getSessionInfo(ActionListener* listener) {
    send(ActionType::SessionInfo, listener, {});
}

void Corvane::ping(ActionListener* listener) {
    send(ActionType::Ping, listener, {});
}

void Corvane::currentEmail(ActionListener* listener) {
    send(ActionType::CurrentEmail, listener, {});
}

void Corvane::getNoticeCredentials(ActionListener* listener) {
    send(ActionType::NoticeCredentials, listener, {});
}

void Corvane::generate2faUrl(ActionListener* listener) {
    send(ActionType::Manage2fa, listener, {.number = TwoFactorOperation::GenerateUrl});
}

void Corvane::enable2fa(int32_t code, ActionListener* listener) {
    send(ActionType::Manage2fa, listener, {.number = TwoFactorOperation::Enable, .number3 = code});
}

void Corvane::disable2fa(int32_t code, ActionListener* listener) {
    send(ActionType::Manage2fa, listener, {.number = TwoFactorOperation::Disable, .number3 = code});
}

void Corvane::changePassword(const std::string& password, ActionListener* listener) {
    send(ActionType::ChangePassword, listener, {.password = password});
}

void Corvane::forgotPassword(const std::string& email, ActionListener* listener) {
    send(ActionType::ForgotPassword, listener, {.email = email});
}

void Corvane::getRecoveryKey(ActionListener* listener) {
    send(ActionType::RecoveryKey, listener, {});
}

void Corvane::checkRecoveryKey(const std::string& recoveryKey, ActionListener* listener) {
    send(ActionType::RecoveryKey, listener, {.text = recoveryKey});
}

} // namespace corvane
