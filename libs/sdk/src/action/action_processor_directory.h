#pragma once

#include "action/action_processor.h"

#include <array>

namespace corvane {

/// The processors of one SDK object, one for each action type.
class ActionProcessorDirectory {
public:
    /// Holds no processor yet. All that are added report to `listener`.
    ActionProcessorDirectory(ApiManager& api, ActionListener& listener);

    /// Makes the processor of a type; `arguments` follow those of `ActionProcessor`'s constructor.
    template <class Processor, class... Arguments>
    void add(ActionType type, Arguments&&... arguments) {
        registerProcessor(type,
                          std::make_unique<Processor>(api, listener, std::forward<Arguments>(arguments)...));
    }

    /// Null for a number that is no type.
    ActionProcessor* find(ActionType type) const;

private:
    void registerProcessor(ActionType type, std::unique_ptr<ActionProcessor> processor);

    ApiManager& api;
    ActionListener& listener;
    std::array<std::unique_ptr<ActionProcessor>, actionTypeCount> processors;
};

/// Adds the processors of every family of actions.
void addAllActions(ActionProcessorDirectory& directory);

} // namespace corvane
