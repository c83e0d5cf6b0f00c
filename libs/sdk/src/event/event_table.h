#pragma once

#include "execution/network_request.h"

namespace corvane {

/// An event is the response that another client got. This makes the request that reads and applies the
/// responses with `identifier`; null if they are no events.
std::shared_ptr<NetworkRequest> makeEventRequest(std::string_view identifier);

} // namespace corvane
