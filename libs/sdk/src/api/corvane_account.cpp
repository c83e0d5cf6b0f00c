#include "api/corvane_slots.h"

namespace corvane {

void Corvane::verifyEmail(const std::string& email, const std::string& firstName, const std::string& lastName,
                          ActionListener* listener) {
    send(ActionType::VerifyEmail, listener, {.email = email, .name = firstName, .lastName = lastName});
}

void Corvane::createAccount(const std::string& registrationId, const std::string& firstName,
                            const std::string& lastName, const std::string& email,
                            const std::string& password, int32_t pin, const std::string& coupon, int32_t plan,
                            ActionListener* listener) {
    send(ActionType::CreateAccount, listener,
         {.email = email,
          .password = password,
          .text = registrationId,
          .name = firstName,
          .lastName = lastName,
          .link = coupon,
          .number = pin,
          .number2 = plan});
}

void Corvane::createAccountBasic(const std::string& registrationId, const std::string& firstName,
                                 const std::string& lastName, const std::string& email,
                                 const std::string& password, int32_t pin, ActionListener* listener) {
    send(ActionType::CreateAccount, listener,
         {.email = email,
          .password = password,
          .text = registrationId,
          .name = firstName,
          .lastName = lastName,
          .number = pin});
}

void Corvane::createAccountWithCode(const std::string& registrationId, const std::string& firstName,
                                    const std::string& lastName, const std::string& email,
                                    const std::string& password, int32_t pin, const std::string& coupon,
                                    ActionListener* listener) {
    send(ActionType::CreateAccount, listener,
         {.email = email,
          .password = password,
          .text = registrationId,
          .name = firstName,
          .lastName = lastName,
          .link = coupon,
          .number = pin});
}

void Corvane::createAccountForCurrentUser(const std::string& coupon, int32_t plan, ActionListener* listener) {
    send(ActionType::CreateAccount, listener, {.link = coupon, .number2 = plan});
}

void Corvane::createJoinLink(const std::string& email, AccessLevel level, ActionListener* listener) {
    send(ActionType::JoinLink, listener, {.email = email, .number = level});
}

void Corvane::createJoinLinkForEmail(const std::string& email, ActionListener* listener) {
    send(ActionType::JoinLink, listener, {.email = email});
}

void Corvane::checkJoinLink(const std::string& link, const std::string& email, ActionListener* listener) {
    send(ActionType::JoinLink, listener, {.email = email, .link = link});
}

void Corvane::joinAccount(Handle account, const std::string& accountKey, ActionListener* listener) {
    send(ActionType::JoinLink, listener, {.account = account, .link = accountKey});
}

void Corvane::joinAccountAsNewUser(Handle account, const std::string& accountKey,
                                   const std::string& registrationId, const std::string& firstName,
                                   const std::string& lastName, const std::string& email,
                                   const std::string& password, int32_t pin, ActionListener* listener) {
    send(ActionType::JoinLink, listener,
         {.account = account,
          .email = email,
          .password = password,
          .text = registrationId,
          .name = firstName,
          .lastName = lastName,
          .link = accountKey,
          .number = pin});
}

void Corvane::getAccountInfo(ActionListener* listener) {
    send(ActionType::AccountInfo, listener, {});
}

void Corvane::getPublicAccountInfo(Handle account, ActionListener* listener) {
    send(ActionType::AccountInfo, listener, {.account = account});
}

void Corvane::getPublicAccountInfoByLink(const std::string& contactLink, ActionListener* listener) {
    send(ActionType::AccountInfo, listener, {.link = contactLink});
}

void Corvane::getUserInfo(ActionListener* listener) {
    send(ActionType::UserInfo, listener, {});
}

void Corvane::getPublicUserInfo(Handle user, ActionListener* listener) {
    send(ActionType::UserInfo, listener, {.user = user});
}

void Corvane::setAccessLevel(Handle user, AccessLevel level, ActionListener* listener) {
    send(ActionType::SetAccessLevel, listener, {.user = user, .number = level});
}

void Corvane::revokeAccess(Handle user, ActionListener* listener) {
    send(ActionType::RevokeAccountAccess, listener, {.user = user});
}

void Corvane::revokeOwnAccess(ActionListener* listener) {
    send(ActionType::RevokeAccountAccess, listener, {});
}

void Corvane::setAccountValue(int32_t cryptoScheme, ActionListener* listener) {
    send(ActionType::SetAccountValue, listener, {.number = cryptoScheme});
}

void Corvane::setDefaultAccount(Handle account, ActionListener* listener) {
    send(ActionType::DefaultAccount, listener, {.account = account});
}

void Corvane::deleteAccount(const std::string& reason, ActionListener* listener) {
    send(ActionType::DeleteAccount, listener, {.text = reason});
}

void Corvane::getAccountLog(uint16_t page, ActionListener* listener) {
    send(ActionType::GetCommandsLog, listener, {.number = page});
}

} // namespace corvane
