#include "event/event_receiver.h"

#include "corvane/log.h"
#include "http/http_module.h"
#include "http/mask.h"

#include <utility>

namespace corvane {
namespace {

constexpr std::chrono::seconds pollTimeout{40};
constexpr int pollAttempts = 10;

constexpr uint8_t noEvents = '0';
constexpr uint8_t eventsWaiting = '1';

} // namespace

EventReceiver::EventReceiver(ApiManager& api, Task fetchEvents)
    : api(api), fetchEvents(std::move(fetchEvents)), retry(api) {
    request.tag = "event";
    request.timeout = pollTimeout;
    request.maxRetries = pollAttempts;
}

void EventReceiver::setSession(std::string_view session) {
    query = fmt::format("?s={}", session);
}

void EventReceiver::start(std::string link) {
    pendingUrl = std::move(link);
    sendHttpRequest();
}

void EventReceiver::sendHttpRequest() {
    // After a reset the request may be busy with a poll that nobody listens to.
    if (request.isBusy() && request.listener)
        return;
    if (!pendingUrl.empty())
        url = std::exchange(pendingUrl, {});
    request.url = url + query;
    request.listener = this;
    LOG_DEBUG("[evtr] HTTP request: {}", maskUrl(request.url));
    api.getHttp().send(request);
}

void EventReceiver::onHttpRequestFinished(HttpRequest&) {
    if (!pendingUrl.empty())
        return sendHttpRequest();
    if (request.status != HttpStatus::ok) {
        LOG_DEBUG("[evtr] HTTP request error ({})", request.status);
        return retry.schedule(fetchEvents);
    }

    const ByteView answer = request.buffer.read();
    if (answer.size() != 1) {
        LOG_ERROR("[evtr] Unexpected HTTP response: {} bytes", answer.size());
        retry.schedule([this] { sendHttpRequest(); });
    } else if (answer.front() == noEvents) {
        LOG_DEBUG("[evtr] HTTP response: 0 (No new events)");
        retry.reset();
        sendHttpRequest();
    } else if (answer.front() == eventsWaiting) {
        LOG_DEBUG("[evtr] HTTP response: 1 (Events available)");
        retry.reset();
        fetchEvents();
    } else {
        LOG_ERROR("[evtr] Unexpected HTTP response: {}", static_cast<char>(answer.front()));
        retry.schedule([this] { sendHttpRequest(); });
    }
}

void EventReceiver::reset() {
    LOG_DEBUG("[evtr] Stopping event receiver");
    retry.reset();
    request.listener = nullptr;
    api.getHttp().cancel(request);
    query.clear();
    url.clear();
    pendingUrl.clear();
}

} // namespace corvane
