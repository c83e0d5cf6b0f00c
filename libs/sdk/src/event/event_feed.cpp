#include "event/event_feed.h"

#include "api/key_rewriter.h"
#include "execution/execution_manager.h"
#include "execution/request_channel.h"
#include "request/event_requests.h"

namespace corvane {

EventFeed::EventFeed(ApiManager& api, RequestChannel& channel, ExecutionManager& execution)
    : api(api),
      channel(channel),
      execution(execution),
      receiver(api, [this] { requestEvents(); }),
      retry(api),
      getEvents(std::make_shared<GetEventsRequest>(api)),
      getStatus(std::make_shared<GetStatusRequest>(*getEvents)) {}

void EventFeed::setAccountState(uint64_t status, const std::string& pollLink) {
    if (!isFollowing && status != 0)
        startFollowing();
    if (!pollLink.empty())
        receiver.start(pollLink);
}

void EventFeed::startFollowing() {
    LOG_DEBUG("Enabling the reception of external changes");
    isFollowing = true;
    // After a corrupt answer GetStatus fails while GetEvents is still being applied, so either may end last.
    execution.addPersistentNetworkRequest(getEvents, [this] { channel.sendPendingBatch(); });
    execution.addPersistentNetworkRequest(getStatus, [this] { onStatusFinished(); });
    channel.setLeadingRequest(getEvents);
    channel.setTrailingRequest(getStatus);
}

void EventFeed::onStatusFinished() {
    if (!isFollowing)
        return;
    // A batch that leaves the cache behind starts no poll, so nothing else would ask for the events again.
    if (getStatus->isCaughtUp())
        retry.reset();
    else
        retry.schedule([this] { requestEvents(); });
    api.getKeyRewriter().rewriteNodes();
    channel.sendPendingBatch();
}

void EventFeed::requestEvents() {
    channel.sendEventsBatch();
}

void EventFeed::reset() {
    isFollowing = false;
    retry.reset();
    receiver.reset();
}

} // namespace corvane
