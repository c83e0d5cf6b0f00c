#pragma once

#include "core/context.h"

namespace corvane {
struct CommandLogMessageT;
}

/// What the rest of the service knows of users and accounts. Other tables may refer to
/// `accounts (handle)` and `users (handle)`, with ON DELETE CASCADE. The columns they may use:
///
///     accounts: handle, name, owner, publicKey, crypto, storageTotal, storageUsed (kept by the drive)
///     users: handle, email
namespace corvane::service {

/// How a mail with a PIN begins.
inline constexpr std::string_view pinPreamble = "Your Corvane PIN is ";

/// Creates the tables and adds the commands of the account family.
void installAccounts(Context& context);

/// The user, account, session and access level behind a session text; empty if it is not a live session.
std::optional<Caller> findSession(Database& database, std::string_view session);

/// Records that the caller's session, if there is one, was used now.
void noteActivity(Call& call);

/// Adds the running command to an account's log. The entry brings `handle`, `parent`, `node` and
/// `filesystem`; who ran which command, when and from where is filled in here.
void logCommand(Call& call, Handle account, CommandLogMessageT entry);

} // namespace corvane::service
