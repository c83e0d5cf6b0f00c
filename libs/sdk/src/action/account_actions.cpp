#include "action/action_processor_directory.h"
#include "action/link_text.h"
#include "action/send_for_address.h"
#include "corvane/access_level.h"
#include "crypto/crypto_types.h"
#include "request/account/account_requests.h"
#include "request/account/commands_log_request.h"

namespace corvane {
namespace {

class AccountInfoAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        if (const auto link = action->getLink()) {
            action->setAccountHandle(parseAccountLink(*link));
            // Without a handle the service would answer with the caller's own account.
            if (action->getAccountHandle() == 0)
                return finish(action, Error::WrongParameters);
        }
        send<AccountInfoRequest>(action);
    }
};

class SetAccountValueAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        const int32_t scheme = action->getNumber();
        return action->getValue() == toNumber(AccountValue::CryptoScheme) &&
               (scheme == SchemeId::Default || scheme == SchemeId::Fast);
    }

    void process(const Action& action) override {
        send<SetAccountValueRequest>(action, AccountValue::CryptoScheme);
    }
};

class DeleteAccountAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        send<SetAccountValueRequest>(action, AccountValue::Deletion);
    }
};

bool namesUserAndLevel(const Action& action) {
    const auto level = AccessLevel{action->getNumber()};
    return action->getUserHandle() != 0 &&
           (level == AccessLevel::ReadWrite || level == AccessLevel::ReadOnly);
}

bool namesAccount(const Action& action) {
    return action->getAccountHandle() != 0;
}

} // namespace

void addAccountActions(ActionProcessorDirectory& directory) {
    directory.add<AccountInfoAction>(ActionType::AccountInfo);
    directory.add<SendRequest<UserInfoRequest>>(ActionType::UserInfo);
    directory.add<SendRequest<SetAccessLevelRequest, namesUserAndLevel>>(ActionType::SetAccessLevel);
    directory.add<SendRequest<RevokeAccountAccessRequest>>(ActionType::RevokeAccountAccess);
    directory.add<SetAccountValueAction>(ActionType::SetAccountValue);
    directory.add<DeleteAccountAction>(ActionType::DeleteAccount);
    directory.add<SendRequest<SetDefaultAccountRequest, namesAccount>>(ActionType::DefaultAccount);
    directory.add<SendRequest<AddContactRequest, hasEmail>>(ActionType::AddContact);
    directory.add<SendRequest<GetCommandsLogRequest>>(ActionType::GetCommandsLog);
}

} // namespace corvane
