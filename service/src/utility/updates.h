#pragma once

#include "core/context.h"

namespace corvane::service {

/// Offers the updates that a publisher has put into updates/APPLICATION/PLATFORM/ of the data folder. They
/// are handed out as they are: it is the client that checks them.
void installUpdates(Context& context);

} // namespace corvane::service
