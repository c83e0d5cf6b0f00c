#include "support/client.h"

#include <fmt/format.h>

namespace corvane::test {

EventPtr EventRecorder::take(EventType type, const Filter& filter) {
    const auto wanted = [&](const EventPtr& event) {
        return event->getType() == type && (!filter || filter(*event));
    };
    std::unique_lock lock(mutex);
    if (!arrived.wait_for(lock, patience, [&] { return std::ranges::any_of(events, wanted); }))
        throw std::runtime_error(fmt::format("waited in vain for an event of type {}", toNumber(type)));
    const auto found = std::ranges::find_if(events, wanted);
    EventPtr event = *found;
    events.erase(found);
    return event;
}

std::size_t EventRecorder::count(EventType type) const {
    const std::lock_guard lock(mutex);
    return std::ranges::count(events, type, &EventData::getType);
}

void EventRecorder::clear() {
    const std::lock_guard lock(mutex);
    events.clear();
}

void EventRecorder::onEvent(EventPtr event) {
    const std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    arrived.notify_all();
}

Client::Client(CorvaneSettings given) : settings(std::move(given)) {
    if (settings.getBasePath().empty())
        settings.setBasePath(folder.path());
    reopen();
}

void Client::resume(std::string saved) {
    session = std::move(saved);
    ok(&Corvane::resumeSession, session);
    loadCloud();
}

void Client::loadCloud() {
    ok(&Corvane::getNodes);
    events.take(EventType::AccountReady);
}

Handle Client::root(NodeType type) {
    return ok(&Corvane::getRoot, type)->getNode()->getHandle();
}

void Client::close() {
    corvane.reset();
}

void Client::reopen() {
    close();
    events.clear();
    corvane = std::make_unique<Corvane>(nullptr, settings);
    corvane->addEventListener(&events);
}

void Client::restart() {
    reopen();
    resume(session);
}

ActionPtr Client::succeeded(ActionPtr action) {
    if (action->getError().isFailure())
        throw std::runtime_error(
            fmt::format("{} failed: {}", action->getTypeName(), action->getErrorMessage()));
    return action;
}

} // namespace corvane::test
