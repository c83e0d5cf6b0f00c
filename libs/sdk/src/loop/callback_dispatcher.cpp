#include "loop/callback_dispatcher.h"

#include <algorithm>
#include <map>

namespace corvane {
namespace {

struct Release {
    void operator()(SharedOwnership* object) const { object->setReleased(true); }
};

/// An object of the client, for as long as the SDK holds it.
template <class Object>
using Held = std::unique_ptr<Object, Release>;

template <class Object>
Held<Object> hold(Object* object) {
    object->setReleased(false);
    return Held<Object>(object);
}

/// Listeners in the order of their registration. They may add and remove listeners while they are called.
template <class Listener>
class ListenerSet {
public:
    void add(Listener* listener) {
        if (listener && find(listener) == listeners.end())
            listeners.push_back(hold(listener));
    }

    void remove(Listener* listener) {
        if (const auto found = find(listener); found != listeners.end()) {
            const auto releasedLast = std::move(*found);
            listeners.erase(found);
        }
    }

    template <class Call>
    void forEach(const Call& call) {
        std::vector<Listener*> snapshot(listeners.size());
        std::ranges::transform(listeners, snapshot.begin(), &Held<Listener>::get);
        for (auto* listener : snapshot) {
            if (find(listener) != listeners.end())
                call(*listener);
        }
    }

private:
    auto find(Listener* listener) { return std::ranges::find(listeners, listener, &Held<Listener>::get); }

    std::vector<Held<Listener>> listeners;
};

} // namespace

// Releasing a listener runs the client's code, which may come back here. So an entry always leaves its
// container before it is released.
class CallbackDispatcher::Registry {
public:
    template <auto callback>
    void deliver(const std::shared_ptr<ActionData>& action) {
        callOwnListener<callback>(action->getSequenceNumber(), action);
        callGlobalListeners<callback>(action);
    }

    void deliverFinish(const std::shared_ptr<ActionData>& action) {
        finishOwnListener(action->getSequenceNumber(), action);
        callGlobalListeners<&ActionListener::onActionFinish>(action);
    }

    void finishOwnListener(int32_t sequenceNumber, const std::shared_ptr<ActionData>& action) {
        callOwnListener<&ActionListener::onActionFinish>(sequenceNumber, action);
        actionListeners.extract(sequenceNumber);
    }

    /// Under `mutex`: the listeners of new actions join the others.
    void adoptNewListeners() {
        const std::lock_guard lock(newListenersMutex);
        actionListeners.merge(newListeners);
    }

    void deliverEvent(const std::shared_ptr<EventData>& event) {
        eventListeners.forEach([&](EventListener& listener) { listener.onEvent(event); });
    }

    std::recursive_mutex mutex; ///< Guards all of this, and is held while listeners are called.
    std::map<int32_t, Held<ActionListener>> actionListeners; ///< By sequence number.

    // A listener may start an action of another SDK object, whose own listeners may start one here: were
    // `mutex` taken for that, two delivering threads could each wait for the other's.
    std::mutex newListenersMutex; ///< Held for nothing else.
    std::map<int32_t, Held<ActionListener>> newListeners;
    ListenerSet<ActionListener> globalListeners;
    ListenerSet<EventListener> eventListeners;

private:
    template <auto callback>
    void callOwnListener(int32_t sequenceNumber, const std::shared_ptr<ActionData>& action) {
        adoptNewListeners();
        if (const auto own = actionListeners.find(sequenceNumber); own != actionListeners.end())
            std::invoke(callback, *own->second, action);
    }

    template <auto callback>
    void callGlobalListeners(const std::shared_ptr<ActionData>& action) {
        globalListeners.forEach([&](ActionListener& listener) { std::invoke(callback, listener, action); });
    }
};

CallbackDispatcher::CallbackDispatcher(TaskManager* clientTaskManager)
    : registry(std::make_shared<Registry>()) {
    if (clientTaskManager)
        taskManager.set(hold(clientTaskManager));
    else
        taskManager.set(std::make_shared<SynchronousTaskManager>());
}

CallbackDispatcher::~CallbackDispatcher() {
    disable();
}

std::shared_ptr<MutableActionData> CallbackDispatcher::createAction(ActionType type,
                                                                    ActionListener* listener) {
    static std::atomic<int32_t> lastSequenceNumber = 0;

    auto action = std::make_shared<MutableActionData>(type);
    action->setSequenceNumber(++lastSequenceNumber);
    if (listener) {
        const std::lock_guard lock(registry->newListenersMutex);
        registry->newListeners.emplace(action->getSequenceNumber(), hold(listener));
    }
    return action;
}

void CallbackDispatcher::finishUnsent(const ActionData& unsent, const std::shared_ptr<ActionData>& result) {
    const std::lock_guard lock(registry->mutex);
    registry->finishOwnListener(unsent.getSequenceNumber(), result);
}

void CallbackDispatcher::addListener(ActionListener* listener) {
    const std::lock_guard lock(registry->mutex);
    registry->globalListeners.add(listener);
}

void CallbackDispatcher::removeActionListener(ActionListener* listener) {
    const std::lock_guard lock(registry->mutex);
    registry->adoptNewListeners();
    std::vector<Held<ActionListener>> releasedLast;
    for (auto& [sequenceNumber, held] : registry->actionListeners) {
        if (held.get() == listener)
            releasedLast.push_back(std::move(held));
    }
    std::erase_if(registry->actionListeners, [](const auto& entry) { return !entry.second; });
    registry->globalListeners.remove(listener);
}

void CallbackDispatcher::addEventListener(EventListener* listener) {
    const std::lock_guard lock(registry->mutex);
    registry->eventListeners.add(listener);
}

void CallbackDispatcher::removeEventListener(EventListener* listener) {
    const std::lock_guard lock(registry->mutex);
    registry->eventListeners.remove(listener);
}

void CallbackDispatcher::disable() {
    // The listeners go first: none of them may be called on the SDK's thread after the switch.
    const std::lock_guard lock(registry->mutex);
    registry->adoptNewListeners();
    std::exchange(registry->globalListeners, {});
    std::exchange(registry->actionListeners, {});
    std::exchange(registry->eventListeners, {});
    taskManager.set(std::make_shared<SynchronousTaskManager>());
}

void CallbackDispatcher::post(Task task) {
    taskManager.get()->post(std::move(task));
}

template <auto delivery, class Subject>
void CallbackDispatcher::postDelivery(std::shared_ptr<Subject> subject) {
    post([weakRegistry = std::weak_ptr(registry), subject = std::move(subject)] {
        if (const auto listeners = weakRegistry.lock()) {
            const std::lock_guard lock(listeners->mutex);
            std::invoke(delivery, *listeners, subject);
        }
    });
}

void CallbackDispatcher::onActionStart(std::shared_ptr<ActionData> action) {
    postDelivery<&Registry::deliver<&ActionListener::onActionStart>>(std::move(action));
}

void CallbackDispatcher::onActionProcessed(std::shared_ptr<ActionData> action) {
    postDelivery<&Registry::deliver<&ActionListener::onActionProcessed>>(std::move(action));
}

void CallbackDispatcher::onActionProgress(std::shared_ptr<ActionData> action) {
    postDelivery<&Registry::deliver<&ActionListener::onActionProgress>>(std::move(action));
}

void CallbackDispatcher::onActionError(std::shared_ptr<ActionData> action) {
    postDelivery<&Registry::deliver<&ActionListener::onActionError>>(std::move(action));
}

void CallbackDispatcher::onActionFinish(std::shared_ptr<ActionData> action) {
    postDelivery<&Registry::deliverFinish>(std::move(action));
}

void CallbackDispatcher::onEvent(std::shared_ptr<EventData> event) {
    postDelivery<&Registry::deliverEvent>(std::move(event));
}

} // namespace corvane
