#include "api/api_client.h"

#include "loop/loop.h"

namespace corvane {

DirectApiClient::DirectApiClient(Loop& mainLoop, MultiListener& target, const CorvaneSettings& settings)
    : api(target, mainLoop, settings) {}

void DirectApiClient::sendAction(Action action) {
    api.getMainLoop().post([this, action = std::move(action)] { api.sendAction(action); });
}

} // namespace corvane
