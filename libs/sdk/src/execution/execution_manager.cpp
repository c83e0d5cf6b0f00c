#include "execution/execution_manager.h"

#include "api/session.h"
#include "corvane/log.h"
#include "crash/crash_manager.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

void logStage(const Request& request, std::string_view stage) {
    LOG_INFO("[exemngr][{}]{}: {}", request.getActionId(), request.getName(), stage);
}

} // namespace

ExecutionManager::ExecutionManager(ApiManager& api, ActionListener& target)
    : api(api), target(target), directory(api, *this) {}

void ExecutionManager::enqueueAction(Action action) {
    ActionProcessor* processor = directory.find(action->getType());
    if (!processor)
        return LOG_ERROR("[exemngr][{}]: Wrong action type: {}", action->getId(),
                         toNumber(action->getType()));
    actions[action->getId()] = action;
    processor->run(action);
}

void ExecutionManager::enqueueApiRequest(std::shared_ptr<Request> request, Task finished) {
    logStage(*request, "API request start");
    addRegistration(std::move(request), {std::move(finished)});
}

void ExecutionManager::enqueueLocalRequest(std::shared_ptr<Request> request, Task finished) {
    logStage(*request, "Local request start");
    addRegistration(request, {std::move(finished)});
    readyRequests.push_back(std::move(request));
    runManagedTasks();
}

void ExecutionManager::addPersistentNetworkRequest(std::shared_ptr<Request> request, Task finished) {
    logStage(*request, "Persistent request added");
    addRegistration(std::move(request), {.finished = std::move(finished), .isPersistent = true});
}

void ExecutionManager::addRegistration(std::shared_ptr<Request> request, Registration registration) {
    request->setListener(this);
    registrations.insert_or_assign(std::move(request), std::move(registration));
}

void ExecutionManager::failLocalRequests() {
    // Taken out first, or the end of one would start the next.
    auto failing = std::exchange(readyRequests, {});
    const auto staying = std::ranges::stable_partition(failing, &Request::endsWithSession);
    readyRequests.assign(staying.begin(), staying.end());
    failing.erase(staying.begin(), staying.end());
    for (const auto& request : failing)
        request->fail(Error::Forbidden);
}

void ExecutionManager::runManagedTasks() {
    // A request that finishes at once comes back here: the outer call goes on, and the stack stays flat.
    if (std::exchange(isStartingRequests, true))
        return;
    while (!runningRequest && !readyRequests.empty()) {
        const auto request = std::move(readyRequests.front());
        readyRequests.pop_front();
        runningRequest = request;
        logStage(*request, "Request running");
        request->applyResults(api);
    }
    isStartingRequests = false;
}

void ExecutionManager::processed(std::shared_ptr<Request> request) {
    logStage(*request, "API request processed");
    // One that has finished would never report again, and would hold up all behind it.
    if (request->isFinished())
        return LOG_WARN("[exemngr][{}]{}: Unexpected callback", request->getActionId(), request->getName());
    readyRequests.push_back(std::move(request));
    runManagedTasks();
}

void ExecutionManager::finished(std::shared_ptr<Request> request) {
    logStage(*request, "API request finished");
    if (request == runningRequest)
        runningRequest.reset();
    else
        std::erase(readyRequests, request);

    if (const auto entry = registrations.find(request); entry != registrations.end()) {
        const Task report = entry->second.isPersistent
                                ? entry->second.finished
                                : std::move(registrations.extract(entry).mapped().finished);
        if (report)
            report();
    }
    runManagedTasks();
}

bool ExecutionManager::isActionValid(const ActionData& action) const {
    const auto entry = actions.find(action.getId());
    if (entry == actions.end()) {
        LOG_WARN("[action][{}]{}: Action not found", action.getId(), action.getTypeName());
        return false;
    }
    if (entry->second.get() != &action) {
        LOG_ERROR("[action][{}]{}: Wrong action pointer", action.getId(), action.getTypeName());
        return false;
    }
    return true;
}

void ExecutionManager::onActionStart(std::shared_ptr<ActionData> action) {
    if (isActionValid(*action))
        target.onActionStart(std::move(action));
}

void ExecutionManager::onActionProcessed(std::shared_ptr<ActionData> action) {
    if (isActionValid(*action))
        target.onActionProcessed(std::move(action));
}

void ExecutionManager::onActionProgress(std::shared_ptr<ActionData> action) {
    if (isActionValid(*action))
        target.onActionProgress(std::move(action));
}

void ExecutionManager::onActionError(std::shared_ptr<ActionData> action) {
    if (isActionValid(*action))
        target.onActionError(std::move(action));
}

void ExecutionManager::onActionFinish(std::shared_ptr<ActionData> action) {
    if (!isActionValid(*action))
        return;
    actions.erase(action->getId());
    const bool signsInOrOut =
        action->getType() == ActionType::Login || action->getType() == ActionType::Logout;
    if (signsInOrOut && action->getError().isSuccess())
        CrashManager::setAccountHandle(api.getSession().accountHandle);
    target.onActionFinish(std::move(action));
}

} // namespace corvane
