#include "action/action_processor_directory.h"
#include "request/engine_requests.h"

namespace corvane {

void addEngineActions(ActionProcessorDirectory& directory) {
    directory.add<SendRequest<TestRequest>>(ActionType::Test);
    directory.add<SendRequest<DestroyRequest>>(ActionType::Destroy);
}

} // namespace corvane
