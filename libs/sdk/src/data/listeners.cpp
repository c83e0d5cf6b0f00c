#include "corvane/listeners.h"

#include "corvane/action_data.h"
#include "corvane/log.h"
#include "corvane/transfer_data.h"

namespace corvane {
namespace {

class SelfReleasingListener final : public ActionListener {
public:
    explicit SelfReleasingListener(ActionListener callbacks) : ActionListener(std::move(callbacks)) {}

    void setReleased(bool released) override {
        if (!released)
            ++holds;
        else if (--holds == 0)
            delete this;
    }

    void onActionStart(std::shared_ptr<ActionData> action) override {
        const Hold hold(*this);
        ActionListener::onActionStart(std::move(action));
    }

    void onActionProgress(std::shared_ptr<ActionData> action) override {
        const Hold hold(*this);
        ActionListener::onActionProgress(std::move(action));
    }

    void onActionError(std::shared_ptr<ActionData> action) override {
        const Hold hold(*this);
        ActionListener::onActionError(std::move(action));
    }

    void onActionFinish(std::shared_ptr<ActionData> action) override {
        const Hold hold(*this);
        ActionListener::onActionFinish(std::move(action));
    }

private:
    /// Lets a callback that removes its own listener run to its end.
    struct Hold {
        explicit Hold(SharedOwnership& held) : held(held) { held.setReleased(false); }
        ~Hold() { held.setReleased(true); }

        SharedOwnership& held;
    };

    std::atomic<int> holds = 0;
};

} // namespace

ActionListener::ActionListener(Callback finish) : ActionListener({}, {}, {}, std::move(finish)) {}

ActionListener::ActionListener(Callback progress, Callback finish)
    : ActionListener({}, {}, std::move(progress), std::move(finish)) {}

ActionListener::ActionListener(Callback error, Callback progress, Callback finish)
    : ActionListener({}, std::move(error), std::move(progress), std::move(finish)) {}

ActionListener::ActionListener(Callback start, Callback error, Callback progress, Callback finish)
    : startCallback(std::move(start)),
      errorCallback(std::move(error)),
      progressCallback(std::move(progress)),
      finishCallback(std::move(finish)) {}

void ActionListener::onActionStart(std::shared_ptr<ActionData> action) {
    if (startCallback)
        startCallback(std::move(action));
}

void ActionListener::onActionProcessed(std::shared_ptr<ActionData>) {}

void ActionListener::onActionProgress(std::shared_ptr<ActionData> action) {
    if (progressCallback)
        progressCallback(std::move(action));
}

void ActionListener::onActionError(std::shared_ptr<ActionData> action) {
    if (errorCallback)
        errorCallback(std::move(action));
}

void ActionListener::onActionFinish(std::shared_ptr<ActionData> action) {
    if (finishCallback)
        finishCallback(std::move(action));
}

ActionListener* whenFinished(ActionListener::Callback finish) {
    return selfReleasing(ActionListener(std::move(finish)));
}

ActionListener* selfReleasing(ActionListener callbacks) {
    return new SelfReleasingListener(std::move(callbacks));
}

BlockingActionListener::~BlockingActionListener() {
    std::unique_lock lock(mutex);
    if (holds <= 0)
        return;
    LOG_DEBUG("Deleting BlockingActionListener still owned by the SDK");
    changed.wait(lock, [this] { return holds <= 0; });
    LOG_DEBUG("BlockingActionListener deleted");
}

std::shared_ptr<ActionData> BlockingActionListener::waitForResult() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return result != nullptr; });
    return std::move(result);
}

// Holds are counted: the release after one action may arrive when the next has already taken the listener.
void BlockingActionListener::setReleased(bool released) {
    const std::lock_guard lock(mutex);
    holds += released ? -1 : 1;
    changed.notify_all();
}

void BlockingActionListener::onActionProgress(std::shared_ptr<ActionData> action) {
    if (const auto transfer = action->getTransfer())
        LOG_TRACE("Transfer progress.  Action: {}  File: {}  Progress: {} / {}", action->getNameString(),
                  transfer->getFile().value_or("[memory]"), transfer->getProgress(), transfer->getSize());
}

void BlockingActionListener::onActionFinish(std::shared_ptr<ActionData> action) {
    const std::lock_guard lock(mutex);
    result = std::move(action);
    changed.notify_all();
}

void EventListener::onEvent(std::shared_ptr<EventData> event) {
    if (eventCallback)
        eventCallback(std::move(event));
}

} // namespace corvane
