#include "corvane/billing_data.h"
#include "corvane/corvane.h"
#include "login/login_manager.h"
#include "shell/settings.h"

// Moving the user to another account. Every move ends in a new session, whose device has yet to be chosen.

void LoginManager::impersonate(QString accountHandle) {
    stopEverySync([=, this] { newSessionIntoAccount(accountHandle); });
}

void LoginManager::newSessionIntoAccount(QString accountHandle) {
    const auto account = parseHandle(accountHandle);
    if (!account) {
        emit sendError("Error in action NEW_SESSION_INTO_ACCOUNT: Invalid account id");
        return;
    }
    leaveAccount();
    setLoading(true);
    sdk->newSessionIntoAccount(*account, onSuccess(std::bind_front(&LoginManager::replaceSession, this)));
}

void LoginManager::replaceSession(const Action& newSession) {
    setSetting(setting::session, toQString(newSession->getSession()));
    sdk->logout(onSuccess([this, newSession](const Action&) {
        sdk->resumeSession(newSession->getSessionString(),
                           onSuccess([this](const Action&) { getDevices(); }));
    }));
}

void LoginManager::revokeOwnAccess() {
    const auto defaultAccount = parseHandle(getSetting(setting::defaultAccountId).toString());
    if (!defaultAccount) {
        emit sendError(tr("Error in action REVOKE_ACCOUNT_ACCESS_OF_CURRENT_USER: Invalid id"));
        return;
    }
    leaveAccount();
    setLoading(true);
    sdk->newSessionIntoAccount(*defaultAccount, orLogout(std::bind_front(&LoginManager::giveUpAccess, this)));
}

void LoginManager::giveUpAccess(const Action& newSession) {
    setSetting(setting::session, toQString(newSession->getSession()));
    sdk->revokeOwnAccess(orLogout([this, newSession](const Action&) {
        sdk->resumeSession(newSession->getSessionString(), orLogout([this](const Action&) { getDevices(); }));
    }));
}

void LoginManager::joinAccountByLink(QString link) {
    stopEverySync([=, this] { joinAccount(link); });
}

void LoginManager::joinAccount(QString link) {
    sdk->checkJoinLink(link.toStdString(), getSetting(setting::userEmail).toString().toStdString(),
                       orLogout(std::bind_front(&LoginManager::joinCheckedAccount, this)));
}

void LoginManager::joinCheckedAccount(const Action& check) {
    leaveAccount();
    const std::string accountKey = check->getSessionString();
    sdk->joinAccount(check->getAccountHandle(), accountKey, orLogout([this](const Action& action) {
                         emit sendMessage(tr("You have successfully joined the account"));
                         enterAccount(action);
                     }));
}

void LoginManager::createPersonalAccount(int planId) {
    stopEverySync([=, this] { createAccountForCurrentUser(planId); });
}

void LoginManager::createAccountForCurrentUser(int planId) {
    sdk->getAccountInfo(onSuccess([this, planId](const Action& account) {
        sdk->createCoupon(account->getEmailString(),
                          onSuccess(std::bind_front(&LoginManager::createAccountWithCoupon, this, planId)));
    }));
}

void LoginManager::createAccountWithCoupon(int planId, const Action& coupon) {
    sdk->createAccountForCurrentUser(coupon->getCoupon()->getCode(), planId,
                                     onSuccess([this](const Action& action) {
                                         leaveAccount();
                                         enterAccount(action);
                                     }));
}

void LoginManager::enterAccount(const Action& action) {
    setSetting(setting::session, toQString(action->getSession()));
    getDevices();
}

/// The user stays who they were, and so does the recovery key they have confirmed.
void LoginManager::leaveAccount() {
    const QVariant keyConfirmed = getSetting(setting::recoveryKeyValidate);
    forgetSession();
    if (keyConfirmed.isValid())
        setSetting(setting::recoveryKeyValidate, keyConfirmed);
}

corvane::ActionListener* LoginManager::orLogout(Completion next) {
    return onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        showActionError(action);
        logout();
    });
}
