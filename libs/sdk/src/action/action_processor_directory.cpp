#include "action/action_processor_directory.h"

#include "corvane/log.h"

namespace corvane {

ActionProcessorDirectory::ActionProcessorDirectory(ApiManager& api, ActionListener& listener)
    : api(api), listener(listener) {}

ActionProcessor* ActionProcessorDirectory::find(ActionType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < processors.size() ? processors[index].get() : nullptr;
}

void ActionProcessorDirectory::registerProcessor(ActionType type,
                                                 std::unique_ptr<ActionProcessor> processor) {
    auto& entry = processors.at(toNumber(type));
    if (entry)
        return LOG_CRITICAL("[action] Trying to register an action processor twice. Type: {} Name: {}",
                            toNumber(type), getActionTypeName(type));
    entry = std::move(processor);
}

} // namespace corvane
