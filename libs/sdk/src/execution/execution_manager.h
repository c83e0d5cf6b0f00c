#pragma once

#include "action/action_processor_directory.h"
#include "execution/request.h"

#include <deque>
#include <unordered_map>

namespace corvane {

/// Runs actions, and keeps order among requests: they are applied one at a time, in the order in which they
/// became ready, so that the effects of two never interleave. Main loop only.
class ExecutionManager final : private RequestListener, private ActionListener {
public:
    /// The reports of the actions go on to `target`.
    ExecutionManager(ApiManager& api, ActionListener& target);

    ActionProcessorDirectory& getDirectory() { return directory; }

    /// Gives the action, which has its id, to its processor at once.
    void enqueueAction(Action action);

    // `finished` may be empty. It is called when the request has been applied or has failed.

    /// The request becomes ready when its response has been read.
    void enqueueApiRequest(std::shared_ptr<Request> request, Task finished);

    /// The request is ready at once.
    void enqueueLocalRequest(std::shared_ptr<Request> request, Task finished);

    /// The request travels in any number of batches, and `finished` is called for each.
    void addPersistentNetworkRequest(std::shared_ptr<Request> request, Task finished);

    /// Fails the ready requests that end with the session with `Error::Forbidden`, in order. The running one
    /// goes on.
    void failLocalRequests();

private:
    struct Registration {
        Task finished;
        bool isPersistent = false;
    };

    void addRegistration(std::shared_ptr<Request> request, Registration registration);
    void runManagedTasks();
    bool isActionValid(const ActionData& action) const;

    void processed(std::shared_ptr<Request> request) override;
    void finished(std::shared_ptr<Request> request) override;

    void onActionStart(std::shared_ptr<ActionData> action) override;
    void onActionProcessed(std::shared_ptr<ActionData> action) override;
    void onActionProgress(std::shared_ptr<ActionData> action) override;
    void onActionError(std::shared_ptr<ActionData> action) override;
    void onActionFinish(std::shared_ptr<ActionData> action) override;

    ApiManager& api;
    ActionListener& target;
    ActionProcessorDirectory directory;
    std::unordered_map<int32_t, Action> actions; ///< Those that have not finished, by id.

    std::unordered_map<std::shared_ptr<Request>, Registration> registrations;
    std::deque<std::shared_ptr<Request>> readyRequests;
    std::shared_ptr<Request> runningRequest;
    bool isStartingRequests = false;
};

} // namespace corvane
