#pragma once

#include "api/api_manager.h"
#include "event/back_off.h"
#include "http/http_request.h"

namespace corvane {

/// Keeps one long poll open to the service, which answers "1" when events wait and "0" when none came in
/// time. Main loop only.
class EventReceiver final : private HttpListener {
public:
    /// `fetchEvents` is called on "1" and when the poll fails. The receiver then rests until the next
    /// `start`.
    EventReceiver(ApiManager& api, Task fetchEvents);

    void setSession(std::string_view session);

    /// Polls `link`: at once, or when the running poll has ended.
    void start(std::string link);

    /// Stops, and forgets the session and the link.
    void reset();

private:
    void sendHttpRequest();
    void onHttpRequestFinished(HttpRequest& finished) override;

    ApiManager& api;
    const Task fetchEvents;
    HttpRequest request;
    std::string query;
    std::string url;
    std::string pendingUrl;
    BackOff retry;
};

} // namespace corvane
