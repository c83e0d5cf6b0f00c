#pragma once

#include "event/event_receiver.h"

namespace corvane {

class ExecutionManager;
class GetEventsRequest;
class GetStatusRequest;
class RequestChannel;

/// Keeps the cache in step with the service. Once the account has a status, GetEvents leads every batch and
/// GetStatus ends it; in between batches a long poll waits for changes. Main loop only.
class EventFeed {
public:
    EventFeed(ApiManager& api, RequestChannel& channel, ExecutionManager& execution);

    void setSession(std::string_view session) { receiver.setSession(session); }

    /// The first status that is not 0 starts the following of events. `pollLink` may be empty.
    void setAccountState(uint64_t status, const std::string& pollLink);

    /// Sends a batch for the sake of its events.
    void requestEvents();

    /// Stops following events. The channel must be reset too.
    void reset();

private:
    void startFollowing();
    void onStatusFinished();

    ApiManager& api;
    RequestChannel& channel;
    ExecutionManager& execution;
    EventReceiver receiver;
    BackOff retry;
    const std::shared_ptr<GetEventsRequest> getEvents;
    const std::shared_ptr<GetStatusRequest> getStatus;
    bool isFollowing = false;
};

} // namespace corvane
