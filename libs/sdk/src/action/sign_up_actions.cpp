#include "action/action_processor_directory.h"
#include "action/send_for_address.h"
#include "cloud/cloud.h"
#include "crypto/base64.h"
#include "data/mutable_account_data.h"
#include "request/account/sign_in_requests.h"
#include "request/account/sign_up_requests.h"

namespace corvane {
namespace {

bool describesPerson(const Action& action) {
    return action->getEmail() && action->getName() && action->getLastName();
}

/// An action that leads into an account: for a new user if it has a registration id in its text, else for the
/// one who is signed in.
class EnteringAction : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    static bool describesUser(const Action& action) {
        const auto registrationId = action->getText();
        return !registrationId || (!registrationId->empty() && describesPerson(action) &&
                                   action->getPassword() && action->getNumber() != 0);
    }

    /// Goes on with `enter`.
    void findUserKeys(const Action& action) {
        if (action->getText())
            return api.getCryptoManager().deriveUserKeys(action->getEmailString(),
                                                         action->getPasswordString(),
                                                         step(&EnteringAction::generateUserPair, action));
        const Session& session = api.getSession();
        if (session.userHandle == 0)
            return finish(action, Error::Forbidden);
        enter(action, {.open = {.email = session.email,
                                .masterKey = session.masterKey,
                                .userPrivateKey = session.userPrivateKey}});
    }

    virtual void enter(const Action& action, NewKeys keys) = 0;

    KeySet keySet() const { return KeySet(api.getCryptoManager()); }

private:
    void generateUserPair(const Action& action, PasswordKeys password) {
        api.getCryptoManager().generateRsaKey(step(&EnteringAction::makeUser, action, std::move(password)));
    }

    void makeUser(const Action& action, const PasswordKeys& password, KeyPair pair) {
        NewKeys keys;
        keys.user = keySet().makeUser(password, std::move(pair), keys.open);
        enter(action, std::move(keys));
    }
};

class CreateAccountAction final : public EnteringAction {
public:
    using EnteringAction::EnteringAction;

private:
    bool validateParameters(const Action& action) const override { return describesUser(action); }
    void process(const Action& action) override { findUserKeys(action); }

    void enter(const Action& action, NewKeys keys) override {
        if (!keys.user) {
            action->setEmail(keys.open.email);
            action->setName(api.getCloud().getAccountInfo()->getName());
        }
        api.getCryptoManager().generateRsaKey(
            step(&CreateAccountAction::makeAccount, action, std::move(keys)));
    }

    void makeAccount(const Action& action, NewKeys keys, KeyPair pair) {
        keys.account = keySet().makeAccount(std::move(pair), keys.open);
        LOG_DEBUG("[cra] Preparing root nodes");
        api.getCloud().createRootNodeList(keys.open.accountKey,
                                          step(&CreateAccountAction::create, action, keys));
    }

    void create(const Action& action, const NewKeys& keys, EncryptedNodeListPtr roots) {
        if (!roots)
            return finish(action, Error::Cryptographic);
        // Another user, who signed in meanwhile, could never open the account.
        if (!keys.user && keys.open.masterKey != api.getSession().masterKey)
            return finish(action, Error::Forbidden);
        send<CreateAccountRequest>(action, keys, *roots);
    }
};

/// With an account handle it joins; else it checks the action's link, or creates one.
class JoinLinkAction final : public EnteringAction {
public:
    using EnteringAction::EnteringAction;

private:
    static Bytes accountKeyOf(const Action& action) { return Base64::decodeUrl(action->getLinkString()); }

    bool validateParameters(const Action& action) const override {
        if (action->getAccountHandle() != 0)
            return describesUser(action) && accountKeyOf(action).size() == CryptoScheme::keySize;
        return !action->getLink() || JoinLink::parse(action->getLinkString());
    }

    void process(const Action& action) override {
        if (action->getAccountHandle() != 0)
            return findUserKeys(action);
        if (const auto link = JoinLink::parse(action->getLinkString()))
            return send<CheckJoinLinkRequest>(action, *link);
        const Bytes linkKey = api.getCryptoManager().generateRandomKey();
        send<CreateJoinLinkRequest>(action, linkKey, keySet().wrap(api.getSession().accountKey, linkKey));
    }

    void enter(const Action& action, NewKeys keys) override {
        keys.account.accountKey = keySet().wrap(accountKeyOf(action), keys.open.masterKey);
        send<JoinAccountRequest>(action, keys);
    }
};

} // namespace

void addSignUpActions(ActionProcessorDirectory& directory) {
    directory.add<SendForAddress<VerifyEmailRequest, describesPerson>>(ActionType::VerifyEmail);
    directory.add<CreateAccountAction>(ActionType::CreateAccount);
    directory.add<JoinLinkAction>(ActionType::JoinLink);
}

} // namespace corvane
