#pragma once

#include "accounts/records.h"
#include "billing/plans.h"

namespace corvane::service {

void addSessionCommands(Commands& commands);

struct OpenedSession {
    std::uint64_t id;
    Bytes encrypted; ///< For the user's public key: only the holder of the master key can use it.
};

OpenedSession openSession(Call& call, const User& user, Handle account);

/// After a change to the caller's session or membership: lets the rest of the batch see it.
void reloadCaller(Call& call);

/// What a sign-in and a join both answer, but for the session and the master key.
template <class Response>
void describeSignIn(Call& call, const User& user, const Account& account, Response& response) {
    const auto membership =
        required(findMembership(call.database, account.handle, user.handle), Code::Forbidden);
    response.error = static_cast<int>(account.suspended ? Code::InvoicingProblem : Code::Success);
    response.privateKey = user.privateKey;
    response.accountkey = membership.wrappedAccountKey;
    response.accountPrivateKey = account.privateKey;
    response.accountFingerprintKey = account.fingerprintKey;
    response.user = user.handle;
    response.email = user.email;
    response.account = account.handle;
    response.multiFactorAuth = user.twoFactor;
    response.mainAccount = user.mainAccount;
    response.permissions = accountsOf(call.database, user.handle);
    response.features = allFeatures;
    response.crypto = account.crypto;
    response.accessLevel = static_cast<std::uint8_t>(membership.accessLevel);
}

} // namespace corvane::service
