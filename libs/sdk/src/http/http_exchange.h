#pragma once

#include "corvane/log.h"
#include "http/http_request.h"
#include "loop/loop.h"

namespace corvane {

/// One `send` of a request, with all its attempts. It belongs to the HTTP loop until its end is reported.
struct HttpExchange {
    // Never changed, so either loop may read them.
    const int sendId;
    const HttpOptions options;
    const std::weak_ptr<HttpRequest*> request;

    std::vector<std::uint8_t> body;
    HttpResponse response;

    HttpProgress progress;
    bool progressChanged = false;
    TimerHandle retryTimer{};
    int cutOffsInRow = 0;

    bool isWaitingForRetry() const { return retryTimer != Loop::invalidTimer(); }
};

} // namespace corvane

/// A log line about one exchange.
#define LOG_EXCHANGE(level, exchange, format, ...)                                                           \
    CORVANE_LOG(::corvane::log::Level::level, "[net][{}]{}: " format, (exchange).sendId,                     \
                (exchange).options.tag __VA_OPT__(, ) __VA_ARGS__)
