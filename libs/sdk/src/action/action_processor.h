#pragma once

#include "action/action.h"
#include "api/api_manager.h"
#include "corvane/listeners.h"
#include "data/mutable_action_data.h"

#include <functional>

namespace corvane {

/// Carries out the actions of one type, any number at once: what belongs to one action lives in its data or
/// travels from step to step. Main loop only.
///
///     class RenameAction final : public ActionProcessor {
///     public:
///         using ActionProcessor::ActionProcessor;
///
///     private:
///         bool validateParameters(const Action& action) const override {
///             return action->getName().has_value();
///         }
///
///         void process(const Action& action) override {
///             api.getCloud().getNodeById(action->getNodeHandle(), step(&RenameAction::rename, action));
///         }
///
///         void rename(const Action& action, NodePtr node) {
///             if (!node)
///                 return finish(action, Error::NotFound);
///             send<RenameRequest>(action, node);
///         }
///     };
class ActionProcessor {
public:
    ActionProcessor(ApiManager& api, ActionListener& listener) : api(api), listener(listener) {}
    virtual ~ActionProcessor() = default;
    ActionProcessor(const ActionProcessor&) = delete;
    ActionProcessor& operator=(const ActionProcessor&) = delete;

    /// Reports the action started and processed, and checks its parameters, the session and the right to
    /// write. An action that passes goes to `process`; any other finishes with an error.
    void run(const Action& action);

    // Reports reach the listener in order, each in a later task. None is delivered after the finish.

    void notifyProgress(Action action);

    /// A failure on the way, after which the action goes on.
    void notifyError(Action action);

    /// Ends the action with the results and the error that it holds.
    void finish(Action action);
    void finish(Action action, Error error);

protected:
    /// False refuses the action with `Error::WrongParameters`. Only reads.
    virtual bool validateParameters(const Action&) const { return true; }

    /// Must lead to one `finish`, at once or later.
    virtual void process(const Action& action) = 0;

    /// A callback that goes on with the member `next`: its arguments are `bound`, then the callback's own.
    template <class Self, class... Parameters, class... Bound>
    auto step(void (Self::*next)(Parameters...), Bound&&... bound) {
        return std::bind_front(next, static_cast<Self*>(this), std::forward<Bound>(bound)...);
    }

    /// A callback that finishes the action, and ignores its arguments.
    auto finishing(Action action) {
        return [this, action = std::move(action)](auto&&...) { finish(action); };
    }

    /// Makes a request of the action and `arguments`, and finishes the action when that has been applied.
    /// To go on afterwards, call `api.sendRequest(request, step(...))` instead.
    template <class RequestType, class... Arguments>
    void send(const Action& action, Arguments&&... arguments) {
        api.sendRequest(std::make_shared<RequestType>(action, std::forward<Arguments>(arguments)...),
                        finishing(action));
    }

    ApiManager& api;

private:
    using Report = void (ActionListener::*)(std::shared_ptr<ActionData>);

    Error check(const Action& action) const;
    void post(Task task);
    void deliverStart(const Action& action);
    void deliverUnlessFinished(Report report, const Action& action);
    void deliverFinish(const Action& action);

    ActionListener& listener;
};

inline bool acceptsAnyParameters(const Action&) {
    return true;
}

/// The processor of an action that is a parameter check and one request.
template <class RequestType, bool (*isValid)(const Action&) = acceptsAnyParameters>
class SendRequest final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return isValid(action); }
    void process(const Action& action) override { send<RequestType>(action); }
};

} // namespace corvane
