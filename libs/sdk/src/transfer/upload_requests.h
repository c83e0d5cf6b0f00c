#pragma once

#include "action/action.h"
#include "transfer/transfer_listener.h"

#include <functional>

// What an upload asks the service before it sends any bytes. Main loop only.
namespace corvane {

class ApiManager;

/// Gives the file that the service names for the hash, or null. `sparseSize` is 0 for a full hash. A session
/// that cannot make fingerprints asks nothing, and gets null at once.
void findContentOnService(ApiManager& api, const Transfer& transfer, const Bytes& hash, uint64_t sparseSize,
                          std::function<void(NodePtr)> done);

/// Gives the request's action, whose text is the address for the transfer's bytes.
void requestUploadUrl(ApiManager& api, const Transfer& transfer, std::function<void(const Action&)> done);

} // namespace corvane
