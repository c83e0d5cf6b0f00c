#include "action/action_processor_directory.h"

#include "corvane/log.h"

namespace corvane {
namespace {

class UnsupportedAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        LOG_ERROR("[action][{}]{}: No processor for this type", action->getId(), action->getTypeName());
        finish(action, Error::Unknown);
    }
};

} // namespace

ActionProcessorDirectory::ActionProcessorDirectory(ApiManager& api, ActionListener& listener)
    : api(api), listener(listener), unsupported(std::make_unique<UnsupportedAction>(api, listener)) {}

ActionProcessor* ActionProcessorDirectory::find(ActionType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index >= processors.size())
        return nullptr;
    return processors[index] ? processors[index].get() : unsupported.get();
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
