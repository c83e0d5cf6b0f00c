#pragma once

#include "core/context.h"
#include "http/server.h"

namespace corvane::service {

/// Hands a request to the endpoint that its path names, and lets a fault strike it.
Delivery route(Context& context, Post& post);

} // namespace corvane::service
