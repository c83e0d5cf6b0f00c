#pragma once

#include "core/commands.h"

namespace corvane::service {

/// Account and user information, access levels, account settings and contacts.
void addAdministrationCommands(Commands& commands);

/// Tells the clients of the caller's account that its information has changed.
void announceAccount(Call& call);

} // namespace corvane::service
