#include "http/http_module.h"

#include "http/http_exchange.h"
#include "http/mask.h"

#include <algorithm>
#include <random>
#include <utility>

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr auto progressInterval = 50ms;

/// Why trying again is of no use; null if it is.
const char* fatalReason(int status) {
    switch (status) {
    case HttpStatus::badRequest: return "Bad request";
    case HttpStatus::forbidden: return "Invalid session";
    case HttpStatus::notFound: return "Not found";
    default: return nullptr;
    }
}

int nextSendId() {
    static std::atomic<int> sent = 0;
    return ++sent;
}

} // namespace

std::chrono::milliseconds backOffDelay(int failures, std::chrono::milliseconds fixedDelay) {
    constexpr std::chrono::milliseconds longest = 60s;
    if (fixedDelay != 0ms)
        return std::min(fixedDelay, longest);

    constexpr std::int64_t unitMs = 64;
    constexpr int mostDoublings = 20;
    thread_local std::minstd_rand random(std::random_device{}());
    const std::int64_t base = unitMs << std::min(failures, mostDoublings);
    const std::int64_t jitter = std::uniform_int_distribution<std::int64_t>(0, base / 4)(random);
    return std::min(std::chrono::milliseconds(base + jitter), longest);
}

HttpModule::HttpModule(Loop* workerLoop, HttpListener* listener, TaskManager* callbackLoop,
                       const HttpModule* sibling)
    : Module(workerLoop),
      line(sibling ? sibling->line : std::make_shared<Line>()),
      callbackLoop(callbackLoop),
      audience(std::make_shared<Audience>(listener)) {}

// On the caller's thread.

void HttpModule::send(HttpRequest& request) {
    if (request.isBusy()) {
        LOG_EXCHANGE(Debug, *request.exchange, "Resending ongoing request!");
        cancel(request);
    }

    request.exchange = std::make_shared<HttpExchange>(nextSendId(), static_cast<HttpOptions&>(request),
                                                      request.anchor, std::exchange(request.body, {}));
    std::swap(request.exchange->response.buffer, request.buffer);
    LOG_EXCHANGE(Debug, *request.exchange, "Starting request");
    execute([this, exchange = request.exchange] { begin(exchange); });
}

void HttpModule::cancel(HttpRequest& request) {
    withExchange(request, &HttpModule::cancelNow);
}

void HttpModule::reconnect(HttpRequest& request) {
    withExchange(request, &HttpModule::reconnectNow);
}

void HttpModule::retry(HttpRequest& request) {
    withExchange(request, &HttpModule::retryNow);
}

void HttpModule::withExchange(const HttpRequest& request, Step step) {
    if (!request.isBusy())
        return;
    execute([this, step, exchange = request.exchange] {
        if (exchanges.contains(exchange->sendId))
            (this->*step)(*exchange);
        else
            LOG_EXCHANGE(Debug, *exchange, "Request already closed");
    });
}

void HttpModule::close() {
    audience->closed = true;
    execute([this] { dropEverything(); });
}

void HttpModule::dispose(std::unique_ptr<HttpModule> module) {
    module->audience->closed = true;
    Loop* const loop = module->getLoop();
    loop->post([owned = std::shared_ptr(std::move(module))]() mutable { owned.reset(); });
}

void HttpModule::setProxy(std::optional<ProxySettings> settings) {
    execute([this, settings = std::move(settings)] {
        proxy = settings;
        if (!proxy) {
            LOG_INFO("[net] Proxy removed");
            return;
        }
        LOG_INFO("[net] Setting Proxy to {}", maskUrl(proxy->getUrl()));
        if (proxy->hasCredentials()) {
            LOG_INFO("[net] Proxy auth required. User size: {} Password size: {}", proxy->getUser().size(),
                     proxy->getPassword().size());
        } else {
            LOG_INFO("[net] No proxy authentication required");
        }
    });
}

void HttpModule::setUserAgent(std::string text) {
    execute([this, text = std::move(text)] {
        LOG_INFO("[net] Setting User-Agent to {}", text);
        userAgent = text;
    });
}

void HttpModule::setCaFile(std::string path) {
    execute([this, path = std::move(path)] { caFile = path; });
}

// On the worker loop.

void HttpModule::begin(const std::shared_ptr<HttpExchange>& exchange) {
    if (audience->closed)
        return;
    LOG_EXCHANGE(Debug, *exchange, "Sending {} bytes to {}", exchange->body.size(),
                 maskUrl(exchange->options.url));
    exchanges.emplace(exchange->sendId, exchange);
    startAttempt(*exchange);
}

void HttpModule::startAttempt(HttpExchange& exchange) {
    reportProgress(exchange);
    exchange.progress = {};

    // Nothing of a failed attempt may show in the answer of the next.
    HttpResponse& response = exchange.response;
    response.status = HttpStatus::noResponse;
    response.responseHeaders.clear();
    response.originalContentLength = -1;
    response.buffer.reset();
    sendHttpRequest(exchange);
}

void HttpModule::stopAttempt(HttpExchange& exchange) {
    getLoop()->removeTimer(std::exchange(exchange.retryTimer, {}));
    cancelHttpRequest(exchange);
}

void HttpModule::onBytesMoved(HttpExchange& exchange, std::uint64_t downloaded, std::uint64_t uploaded) {
    download.meter.addBytes(downloaded);
    upload.meter.addBytes(uploaded);

    HttpProgress& progress = exchange.progress;
    progress.downloadedTotal += downloaded;
    progress.downloadedNow += downloaded;
    progress.uploadedTotal += uploaded;
    progress.uploadedNow += uploaded;
    exchange.progressChanged = true;
    if (progressTimer == Loop::invalidTimer())
        progressTimer = getLoop()->addTimer(progressInterval, [this] { reportAllProgress(); });
}

void HttpModule::onAttemptFinished(HttpExchange& exchange, int status, bool cutOff) {
    if (cutOff && exchange.options.retryCutOff) {
        status = HttpStatus::noResponse;
        // A server that breaks off every answer would otherwise be asked for ever.
        const int allowed = exchange.options.maxCutOffs;
        if (++exchange.cutOffsInRow == allowed) {
            LOG_EXCHANGE(Error, exchange, "Cut off {} times in a row", allowed);
            exchange.response.status = status;
            return finish(exchange);
        }
    } else {
        exchange.cutOffsInRow = 0;
    }

    HttpResponse& response = exchange.response;
    response.status = status;
    if (status == HttpStatus::ok) {
        LOG_EXCHANGE(Debug, exchange, "Request finished OK. Received {} bytes",
                     response.buffer.getTotalWritten());
        return finish(exchange);
    }

    const int failures = ++response.retryCount;
    const int allowed = exchange.options.maxRetries;
    LOG_EXCHANGE(Warning, exchange, "Request failed with error {} ({} / {})", status, failures, allowed);
    if (const char* reason = fatalReason(status)) {
        LOG_EXCHANGE(Error, exchange, "Fatal request error {} ({})", status, reason);
        return finish(exchange);
    }
    if (allowed != 0 && failures >= allowed) {
        LOG_EXCHANGE(Warning, exchange, "Max number of retries reached: ({} / {})", failures, allowed);
        return finish(exchange);
    }
    // Nobody is left to cancel the exchange of a request that was destroyed.
    if (exchange.request.expired())
        return finish(exchange);
    scheduleRetry(exchange);
}

void HttpModule::scheduleRetry(HttpExchange& exchange) {
    const int failures = exchange.response.retryCount;
    const auto delay = backOffDelay(failures, exchange.options.retryDelay);
    LOG_EXCHANGE(Warning, exchange, "The request will be retried in {} ms", delay.count());

    exchange.retryTimer = getLoop()->addTimer(delay, [this, &exchange, failures] {
        LOG_EXCHANGE(Warning, exchange, "Retrying... ({} / {}) {}", failures, exchange.options.maxRetries,
                     maskUrl(exchange.options.url));
        exchange.retryTimer = {};
        startAttempt(exchange);
    });

    reportProgress(exchange);
    report(exchange, Stage::Running,
           [failures, status = exchange.response.status](HttpListener& listener, HttpRequest& request) {
               listener.onHttpRequestRetry(request, failures, status);
           });
}

void HttpModule::cancelNow(HttpExchange& exchange) {
    stopAttempt(exchange);
    exchange.response.status = HttpStatus::cancelled;
    LOG_EXCHANGE(Debug, exchange, "Request finished (cancelled)");
    finish(exchange);
}

void HttpModule::reconnectNow(HttpExchange& exchange) {
    if (exchange.isWaitingForRetry())
        return retryNow(exchange);
    LOG_EXCHANGE(Debug, exchange, "Immediate reconnect requested");
    stopAttempt(exchange);
    startAttempt(exchange);
}

void HttpModule::retryNow(HttpExchange& exchange) {
    if (!exchange.isWaitingForRetry()) {
        LOG_EXCHANGE(Debug, exchange, "The request is not waiting for a retry");
        return;
    }
    LOG_EXCHANGE(Debug, exchange, "Immediate retry requested. Retrying...");
    --exchange.response.retryCount;
    stopAttempt(exchange);
    startAttempt(exchange);
}

void HttpModule::finish(HttpExchange& exchange) {
    const int sendId = exchange.sendId;
    reportProgress(exchange);
    report(exchange, Stage::Over, &HttpListener::onHttpRequestFinished);
    exchanges.erase(sendId);
}

void HttpModule::dropEverything() {
    for (const auto& [sendId, exchange] : exchanges) {
        LOG_EXCHANGE(Debug, *exchange, "Request active during cleanup. URL: {}",
                     maskUrl(exchange->options.url));
        stopAttempt(*exchange);
    }
    exchanges.clear();
    getLoop()->removeTimer(std::exchange(progressTimer, {}));
    closeEngine();
    audience->closed = true;
}

void HttpModule::reportAllProgress() {
    progressTimer = {};
    for (const auto& [sendId, exchange] : exchanges)
        reportProgress(*exchange);
}

void HttpModule::reportProgress(HttpExchange& exchange) {
    if (!std::exchange(exchange.progressChanged, false))
        return;
    report(exchange, Stage::Running,
           [progress = exchange.progress](HttpListener& listener, HttpRequest& request) {
               listener.onHttpRequestProgress(request, progress);
           });
    exchange.progress.downloadedNow = 0;
    exchange.progress.uploadedNow = 0;
}

void HttpModule::report(const HttpExchange& exchange, Stage stage, Report call) {
    postOrRun(callbackLoop, [audience = audience, exchange = exchanges.at(exchange.sendId), stage,
                             call = std::move(call)] { deliver(*audience, *exchange, stage, call); });
}

// On the callback loop.

void HttpModule::deliver(const Audience& audience, HttpExchange& exchange, Stage stage, const Report& call) {
    if (audience.closed || exchange.request.expired())
        return;
    HttpRequest& request = **exchange.request.lock();
    if (request.exchange.get() != &exchange)
        return;

    if (stage == Stage::Over) {
        static_cast<HttpResponse&>(request) = std::move(exchange.response);
        request.body = std::move(exchange.body);
        request.exchange.reset();
    }
    if (request.listener)
        call(*request.listener, request);
    if (audience.listener && !audience.closed && !exchange.request.expired())
        call(*audience.listener, request);
}

} // namespace corvane
