#pragma once

#include "core/context.h"

namespace corvane::service {

/// Adds the commands that concern the client program rather than an account.
void installUtilities(Context& context);

} // namespace corvane::service
