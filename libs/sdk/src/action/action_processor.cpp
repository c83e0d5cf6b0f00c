#include "action/action_processor.h"

#include "action/action_rules.h"
#include "api/session.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "loop/loop.h"

namespace corvane {

void ActionProcessor::run(const Action& action) {
    LOG_INFO("[action][{}]{}: Action start", action->getId(), action->getTypeName());
    post(step(&ActionProcessor::deliverStart, action));

    if (const Error refusal = check(action); refusal.isFailure())
        return finish(action, refusal);
    process(action);
}

Error ActionProcessor::check(const Action& action) const {
    if (!validateParameters(action))
        return Error::WrongParameters;
    if (requiresSession(*action) && api.getSession().text.empty())
        return Error::Forbidden;
    if (isWriteAction(*action) && api.getCloud().getAccessLevel() == AccessLevel::ReadOnly)
        return Error::Forbidden;
    return Error::Success;
}

void ActionProcessor::notifyProgress(Action action) {
    post(step(&ActionProcessor::deliverUnlessFinished, &ActionListener::onActionProgress, std::move(action)));
}

void ActionProcessor::notifyError(Action action) {
    post(step(&ActionProcessor::deliverUnlessFinished, &ActionListener::onActionError, std::move(action)));
}

void ActionProcessor::finish(Action action, Error error) {
    action->setError(error);
    finish(std::move(action));
}

void ActionProcessor::finish(Action action) {
    if (const Error error = action->getError(); error.isFailure())
        LOG_DEBUG("[action][{}]{}: Action finished with error {} ({})", action->getId(),
                  action->getTypeName(), toNumber(error.getCode()), error.getMessage());
    else
        LOG_INFO("[action][{}]{}: Action finished OK", action->getId(), action->getTypeName());
    post(step(&ActionProcessor::deliverFinish, std::move(action)));
}

void ActionProcessor::post(Task task) {
    api.getMainLoop().post(std::move(task));
}

void ActionProcessor::deliverStart(const Action& action) {
    listener.onActionStart(action);
    action->setProcessed();
    listener.onActionProcessed(action);
}

void ActionProcessor::deliverUnlessFinished(Report report, const Action& action) {
    if (action->isFinished())
        return LOG_WARN("[action][{}]{}: Action finished during execution", action->getId(),
                        action->getTypeName());
    (listener.*report)(action);
}

void ActionProcessor::deliverFinish(const Action& action) {
    if (action->isFinished())
        return LOG_WARN("[action][{}]{}: Action finished before completion", action->getId(),
                        action->getTypeName());
    action->setFinished();
    if (action->getType() == ActionType::Backup && action->getOwnerListener())
        action->getOwnerListener()->onActionFinish(action);
    listener.onActionFinish(action);
}

} // namespace corvane
