#include "execution/request.h"

#include "corvane/log.h"
#include "data/mutable_action_data.h"

namespace corvane {

void RequestListener::processed(std::shared_ptr<Request> request) {
    LOG_DEBUG("[req]{}: Request processed", request->getName());
}

void RequestListener::finished(std::shared_ptr<Request> request) {
    LOG_DEBUG("[req]{}: Request finished", request->getName());
}

Request::Request(std::shared_ptr<MutableActionData> action) : action(std::move(action)) {}

void Request::applyResults(ApiManager&) {
    notifyFinished();
}

int Request::getActionId() const {
    return action ? action->getId() : 0;
}

void Request::notifyProcessed() {
    if (listener)
        listener->processed(shared_from_this());
}

void Request::notifyFinished() {
    if (finished)
        return;
    LOG_TRACE("[req]{}: Request finished", getName());
    finished = true;
    if (listener)
        listener->finished(shared_from_this());
}

void Request::fail(const Error& error) {
    if (finished)
        return;
    if (action)
        action->setError(error);
    notifyFinished();
}

} // namespace corvane
