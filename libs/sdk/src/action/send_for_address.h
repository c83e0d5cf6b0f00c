#pragma once

#include "action/action_processor.h"

namespace corvane {

inline bool hasEmail(const Action& action) {
    return action->getEmail().has_value();
}

/// As `SendRequest`, with the letters A to Z of the action's e-mail turned into lower case first.
template <class RequestType, bool (*isValid)(const Action&) = hasEmail>
class SendForAddress final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return isValid(action); }

    void process(const Action& action) override {
        std::string email = action->getEmailString();
        for (char& letter : email)
            if (letter >= 'A' && letter <= 'Z')
                letter = static_cast<char>(letter - 'A' + 'a');
        action->setEmail(email);
        send<RequestType>(action);
    }
};

} // namespace corvane
