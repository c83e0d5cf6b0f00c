#include "login/client_sign_up.h"

#include "corvane/billing_data.h"
#include "corvane/corvane.h"
#include "shell/settings.h"

ClientSignUp::ClientSignUp(Manager& owner, corvane::Corvane& signUpSdk, Client client, Completion done)
    : owner(owner),
      signUpSdk(signUpSdk),
      client(std::move(client)),
      done(std::move(done)),
      userEmail(Manager::getSetting(setting::userEmail).toString().toStdString()) {}

corvane::ActionListener* ClientSignUp::then(Step step) {
    return owner.onSuccess(std::bind_front(step, shared_from_this()));
}

void ClientSignUp::start() {
    Manager::getSdk()->createCoupon(client.email, then(&ClientSignUp::leaveEarlierSession));
}

/// A sign-up that failed may have left one.
void ClientSignUp::leaveEarlierSession(const Action& coupon) {
    couponCode = coupon->getCoupon()->getCode();
    signUpSdk.logout(owner.onFinish(std::bind_front(&ClientSignUp::createAccount, shared_from_this())));
}

void ClientSignUp::createAccount(const Action& logout) {
    const bool hadNoSession = logout->getError().is(corvane::Error::Forbidden);
    if (failed(logout) && !hadNoSession) {
        owner.setLoading(false);
        return owner.showActionError(logout);
    }
    signUpSdk.createAccount(client.registrationId, client.firstName, client.lastName, client.email,
                            client.password, client.pin, "", client.plan, then(&ClientSignUp::payWithCoupon));
}

void ClientSignUp::payWithCoupon(const Action&) {
    signUpSdk.addResellerCodePaymentMethod(couponCode, then(&ClientSignUp::inviteUser));
}

void ClientSignUp::inviteUser(const Action&) {
    signUpSdk.createJoinLinkForEmail(userEmail, then(&ClientSignUp::leaveClientSession));
}

void ClientSignUp::leaveClientSession(const Action& invitation) {
    joinLink = invitation->getLinkString();
    signUpSdk.logout(then(&ClientSignUp::openUserSession));
}

void ClientSignUp::openUserSession(const Action&) {
    Manager::getSdk()->newSession(then(&ClientSignUp::signInAsUser));
}

void ClientSignUp::signInAsUser(const Action& newSession) {
    signUpSdk.resumeSession(newSession->getSessionString(), then(&ClientSignUp::checkInvitation));
}

void ClientSignUp::checkInvitation(const Action&) {
    signUpSdk.checkJoinLink(joinLink, userEmail, then(&ClientSignUp::join));
}

void ClientSignUp::join(const Action& check) {
    const std::string accountKey = check->getSessionString();
    signUpSdk.joinAccount(check->getAccountHandle(), accountKey, then(&ClientSignUp::leaveUserSession));
}

void ClientSignUp::leaveUserSession(const Action&) {
    signUpSdk.logout(owner.onSuccess(done));
}
