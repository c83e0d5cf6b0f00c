#include "request/event_requests.h"

#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "event/event_table.h"
#include "loop/loop.h"
#include "platform/memory_usage.h"
#include "request/received_nodes.h"

#include <cstring>
#include <utility>

namespace corvane {
namespace {

constexpr uint8_t getEventsApi = 5;
constexpr uint8_t getStatusApi = 1;

uint32_t takeLength(ByteView& stream) {
    uint32_t length = 0;
    std::memcpy(&length, stream.data(), protocol::prefixSize);
    stream = stream.subspan(protocol::prefixSize);
    return flatbuffers::EndianScalar(length);
}

} // namespace

GetEventsRequest::GetEventsRequest(ApiManager& api) : api(api) {
    Request::finished = true;
}

std::unique_ptr<ByteArray> GetEventsRequest::getBuffer() {
    pendingEvents.clear();
    missedEvents = false;
    setMessage({.accountStatus = api.getCloud().getAccountStatus(), .api = getEventsApi});
    return ServiceRequest::getBuffer();
}

void GetEventsRequest::apply(ApiManager&, const Response& response) {
    api.getSessionManager().beginCloudTransaction();
    if (response.error() != Error::Success)
        return giveUp(Error{response.error()});
    if (response.full())
        return reload(response);

    readStream(toView(response.events()));
    if (!pendingEvents.empty())
        return applyNextEvent();
    LOG_DEBUG("No external events. Account status: {}", response.accountStatus());
    finishApplying();
}

void GetEventsRequest::giveUp(Error error) {
    LOG_ERROR("Error getting external events: {}", toNumber(error.getCode()));
    missedEvents = true;
    notifyFinished();
}

void GetEventsRequest::readStream(ByteView stream) {
    bool isIntact = true;
    while (stream.size() > protocol::prefixSize) {
        const uint32_t length = takeLength(stream);
        if (length > stream.size()) {
            LOG_ERROR("Corrupt external events");
            isIntact = false;
            break;
        }
        isIntact &= readEvent(stream.first(length));
        stream = stream.subspan(length);
    }

    // A damaged stream is asked for once more. If it is no better then, waiting would only lose later events.
    const auto startOfDamage = isIntact ? std::nullopt : std::optional(api.getCloud().getAccountStatus());
    missedEvents = startOfDamage && startOfDamage != damagedSince;
    damagedSince = startOfDamage;
}

bool GetEventsRequest::readEvent(ByteView record) {
    auto event = makeEventRequest(protocol::identifierOf(record));
    if (!event) {
        LOG_WARN("External event not recognized");
        return true;
    }
    if (!event->processResponse(record)) {
        LOG_ERROR("Error verifying event: {}", event->getName());
        return false;
    }
    LOG_DEBUG("External event correctly processed: {}", event->getName());
    event->setListener(this);
    pendingEvents.push_back(std::move(event));
    return true;
}

void GetEventsRequest::applyNextEvent() {
    if (!pendingEvents.empty())
        return pendingEvents.front()->applyResults(api);
    LOG_DEBUG("External events applied. New account status: {}. Peak Memory: {} MB Current Memory: {} MB",
              getResponse()->accountStatus(), getPeakMemoryUsage(), getCurrentMemoryUsage());
    finishApplying();
}

void GetEventsRequest::finished(std::shared_ptr<Request> event) {
    LOG_DEBUG("External event applied: {}", event->getName());
    pendingEvents.pop_front();
    // Posted, so that a long backlog does not nest, and the event outlives its own last step.
    api.getMainLoop().post([next = step(&GetEventsRequest::applyNextEvent), event] { next(); });
}

void GetEventsRequest::finishApplying() {
    if (api.getSessionManager().isAccountReady())
        notifyFinished();
    else
        api.getSessionManager().announceAccountReady(finishing());
}

void GetEventsRequest::reload(const Response& response) {
    // Every account has its roots: a state without them must not replace the cache.
    if (!response.nodes() || response.nodes()->size() == 0)
        return giveUp(Error::Unknown);
    LOG_DEBUG("Received {} nodes in {} filesystems", response.nodes()->size(),
              response.filesystems() ? response.filesystems()->size() : 0);
    LOG_DEBUG("[action][{}] Too many pending updates. Starting complete cloud cache reload", getName());
    api.getSessionManager().suspendAccount();
    api.getCloud().truncate(step(&GetEventsRequest::addFilesystems));
}

void GetEventsRequest::addFilesystems() {
    api.getCloud().addFilesystems(parseFilesystemMessages(getResponse()->filesystems()),
                                  step(&GetEventsRequest::addNodes));
}

void GetEventsRequest::addNodes(bool) {
    storeReceivedNodes(api, getResponse()->nodes(), Replaces::InMemory, step(&GetEventsRequest::addContacts));
}

void GetEventsRequest::addContacts(NodeListPtr) {
    storeReceivedNodes(api, getResponse()->contacts(), Replaces::InMemory,
                       step(&GetEventsRequest::finishReload));
}

void GetEventsRequest::finishReload(NodeListPtr) {
    LOG_DEBUG("[action][{}] Cloud reloaded from server. Peak Memory: {} MB Current Memory: {} MB", getName(),
              getPeakMemoryUsage(), getCurrentMemoryUsage());
    api.getSessionManager().announceAccountReady(finishing(), SessionManager::Load::Reload);
}

GetStatusRequest::GetStatusRequest(const GetEventsRequest& getEvents) : getEvents(getEvents) {
    finished = true;
}

std::unique_ptr<ByteArray> GetStatusRequest::getBuffer() {
    caughtUp = false;
    setMessage({.api = getStatusApi});
    return ServiceRequest::getBuffer();
}

void GetStatusRequest::apply(ApiManager& api, const Response& response) {
    if (response.error() != Error::Success) {
        LOG_ERROR("Error getting account status: {}", response.error());
        return notifyFinished();
    }
    caughtUp = !getEvents.hasMissedEvents();
    if (caughtUp)
        api.getSessionManager().endCloudTransaction(response.accountStatus(), toText(response.link()),
                                                    finishing());
    else
        api.getSessionManager().endCloudTransaction(api.getCloud().getAccountStatus(), {}, finishing());
}

} // namespace corvane
