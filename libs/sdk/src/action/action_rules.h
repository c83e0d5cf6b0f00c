#pragma once

#include "corvane/types.h"

namespace corvane {

/// Whether the action is refused while nobody is signed in.
bool requiresSession(const ActionData& action);

/// Whether the action changes the account's data, and so is refused to a read-only user.
bool isWriteAction(const ActionData& action);

} // namespace corvane
