#pragma once

#include "core/commands.h"

namespace corvane::service {

/// E-mail verification, new users and accounts, and join links.
void addSignUpCommands(Commands& commands);

} // namespace corvane::service
