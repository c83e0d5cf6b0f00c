#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "action/send_for_address.h"
#include "corvane/log.h"
#include "crypto/base64.h"
#include "request/account/session_requests.h"
#include "request/account/sign_in_requests.h"

namespace corvane {
namespace {

class LoginAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        if (const auto saved = action->getSession())
            return saved->size() > savedSession::keyTextSize;
        const bool recovers = action->getText().has_value();
        return action->getPassword() && (!recovers || (action->getEmail() && action->getNumber() != 0));
    }

    void process(const Action& action) override {
        if (action->getSession() || action->getText())
            return send<LoginRequest>(action);
        if (!action->getEmail()) {
            // A check of the password salted with no address would only be refused, and count against the
            // user's attempts.
            if (api.getSession().email.empty())
                return finish(action, Error::Incomplete);
            action->setEmail(api.getSession().email);
        }
        api.getCryptoManager().deriveUserKeys(action->getEmailString(), action->getPasswordString(),
                                              step(&LoginAction::signIn, action));
    }

    void signIn(const Action& action, PasswordKeys password) {
        send<LoginRequest>(action, std::move(password));
    }
};

class ChangePasswordAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return !action->getPasswordString().empty();
    }

    void process(const Action& action) override {
        const Session& session = api.getSession();
        // The new keys are salted with the address that signs in. Without it they would lock the user out. A
        // link session has neither, and is refused for its missing user below.
        if (session.email.empty() && session.userHandle != 0) {
            LOG_ERROR("The password cannot change: the session does not know the user's e-mail");
            return finish(action, Error::Incomplete);
        }
        action->setEmail(session.email);
        api.getCryptoManager().deriveUserKeys(
            session.email, action->getPasswordString(),
            step(&ChangePasswordAction::wrapMasterKey, action, session.userHandle));
    }

    void wrapMasterKey(const Action& action, Handle user, PasswordKeys password) {
        // Keys salted with one user's address would lock out another, who signed in meanwhile.
        if (user == 0 || user != api.getSession().userHandle)
            return finish(action, Error::Forbidden);
        Bytes wrapped = KeySet(api.getCryptoManager()).wrap(api.getSession().masterKey, password.passwordKey);
        send<ChangePasswordRequest>(action, std::move(wrapped), std::move(password.authentication));
    }
};

/// Gives the recovery key, or checks the one in the action's text.
class RecoveryKeyAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        const std::string key = Base64::encodeUrl(api.getSession().masterKey);
        if (key.empty())
            return finish(action, Error::Forbidden);
        if (const auto given = action->getText())
            return finish(action, *given == key ? Error::Success : Error::Cryptographic);
        action->setText(key);
        finish(action);
    }
};

class CurrentEmailAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        action->setEmail(api.getSession().email);
        finish(action);
    }
};

bool namesTwoFactorOperation(const Action& action) {
    const auto operation = TwoFactorOperation{action->getNumber()};
    return operation >= TwoFactorOperation::GenerateUrl && operation <= TwoFactorOperation::Disable;
}

} // namespace

void addSessionActions(ActionProcessorDirectory& directory) {
    directory.add<LoginAction>(ActionType::Login);
    directory.add<SendRequest<LogoutRequest>>(ActionType::Logout);
    directory.add<SendRequest<NewSessionRequest>>(ActionType::NewSession);
    directory.add<SendRequest<SessionInfoRequest>>(ActionType::SessionInfo);
    directory.add<SendRequest<PingRequest>>(ActionType::Ping);
    directory.add<CurrentEmailAction>(ActionType::CurrentEmail);
    directory.add<SendRequest<Manage2faRequest, namesTwoFactorOperation>>(ActionType::Manage2fa);
    directory.add<SendRequest<NoticeCredentialsRequest>>(ActionType::NoticeCredentials);
    directory.add<ChangePasswordAction>(ActionType::ChangePassword);
    directory.add<SendForAddress<ForgotPasswordRequest>>(ActionType::ForgotPassword);
    directory.add<RecoveryKeyAction>(ActionType::RecoveryKey);
}

} // namespace corvane
