#include "request/engine_requests.h"

#include "api/session_manager.h"

namespace corvane {

TestRequest::TestRequest(const Action& action)
    : ServiceRequest(action, {.exampleUint8 = 80,
                              .exampleInt16 = -160,
                              .exampleInt32 = -320,
                              .exampleUint64 = 646464646464640,
                              .exampleString = "TestString"}) {}

void DestroyRequest::applyResults(ApiManager& api) {
    api.close();
    api.getSessionManager().reset([self = shared_from_this()] { self->notifyFinished(); });
}

void OfflineLogoutRequest::applyResults(ApiManager& api) {
    api.getSessionManager().logout([self = shared_from_this()] { self->notifyFinished(); });
}

} // namespace corvane
