#pragma once

#include "data/speed_meter.h"
#include "http/http_request.h"
#include "http/proxy_settings.h"
#include "loop/module.h"

#include <optional>
#include <unordered_map>

namespace corvane {

/// The wait before the next attempt, after `failures` attempts have failed.
std::chrono::milliseconds backOffDelay(int failures, std::chrono::milliseconds fixedDelay = {});

/// The front end of all HTTP traffic: retries, cancellation, progress and the settings of every exchange. A
/// subclass moves the bytes.
///
/// Status 200 is success; 400, 403 and 404 are final; everything else is tried again. Operations on a request
/// are called where its owner lives, on the callback loop; the others on any thread. All return at once.
class HttpModule : public Module {
public:
    /// `listener` may be null; it hears of every request, after the request's own listener. A module that is
    /// given a `sibling` shares its speed limits and speeds.
    HttpModule(Loop* workerLoop, HttpListener* listener, TaskManager* callbackLoop,
               const HttpModule* sibling = nullptr);

    /// Starts an exchange, whose end is reported exactly once. If the request is still busy, its earlier
    /// exchange is dropped and never reported.
    void send(HttpRequest& request);

    /// The end is reported with `HttpStatus::cancelled`, unless the real end is already on its way. Does
    /// nothing to a request that is not busy.
    void cancel(HttpRequest& request);

    /// Drops the running attempt, or cuts the wait for a retry short, and tries again at once.
    void reconnect(HttpRequest& request);

    /// Cuts the wait for a retry short; the failed attempt no longer counts.
    void retry(HttpRequest& request);

    /// Drops all exchanges and ignores later ones; nothing is reported any more. Call it before stopping the
    /// worker loop, which the module's timers and sockets would keep alive.
    void close();

    /// Closes a module whose worker loop goes on, and destroys it there.
    static void dispose(std::unique_ptr<HttpModule> module);

    // These apply to attempts started afterwards.
    void setProxy(std::optional<ProxySettings> settings);
    void setUserAgent(std::string text);
    /// The certificates that servers without a pin are checked against; empty for the system's.
    void setCaFile(std::string path);

    // In bytes a second; a limit of 0 is none.
    void setDownloadSpeedLimit(std::uint64_t limit) { download.limit = limit; }
    void setUploadSpeedLimit(std::uint64_t limit) { upload.limit = limit; }
    std::uint64_t getDownloadSpeedLimit() const { return download.limit; }
    std::uint64_t getUploadSpeedLimit() const { return upload.limit; }
    std::uint64_t getDownloadSpeed() { return download.meter.getSpeed(); }
    std::uint64_t getUploadSpeed() { return upload.meter.getSpeed(); }

    /// The bytes that move in one direction.
    struct Traffic {
        SpeedMeter meter;
        std::atomic<std::uint64_t> limit = 0;
    };

protected:
    // The engine's side; all of it on the worker loop.

    /// Starts an attempt, which ends with `onAttemptFinished`.
    virtual void sendHttpRequest(HttpExchange& exchange) = 0;
    /// Drops the running attempt, if there is one, without a report.
    virtual void cancelHttpRequest(HttpExchange& exchange) = 0;
    /// Lets go of all timers and sockets. No attempt is running, and none will follow.
    virtual void closeEngine() = 0;

    void onBytesMoved(HttpExchange& exchange, std::uint64_t downloaded, std::uint64_t uploaded);
    /// A cut-off attempt broke off after its status line.
    void onAttemptFinished(HttpExchange& exchange, int status, bool cutOff = false);

    /// The work of `close`. The engine's destructor calls it too.
    void dropEverything();

    struct Line {
        Traffic upload;
        Traffic download;
    };

    const std::shared_ptr<Line> line;
    Traffic& upload = line->upload;
    Traffic& download = line->download;
    std::string userAgent;
    std::string caFile;
    std::optional<ProxySettings> proxy;

private:
    /// Shared with the reports on their way, which may outlive the module.
    struct Audience {
        HttpListener* const listener;
        std::atomic<bool> closed = false;
    };

    using Step = void (HttpModule::*)(HttpExchange&);
    /// Runs a step on the worker loop, if the request's exchange is still under way by then.
    void withExchange(const HttpRequest& request, Step step);

    void begin(const std::shared_ptr<HttpExchange>& exchange);
    void startAttempt(HttpExchange& exchange);
    void stopAttempt(HttpExchange& exchange);
    void scheduleRetry(HttpExchange& exchange);
    void cancelNow(HttpExchange& exchange);
    void reconnectNow(HttpExchange& exchange);
    void retryNow(HttpExchange& exchange);
    void finish(HttpExchange& exchange);

    void reportProgress(HttpExchange& exchange);
    void reportAllProgress();

    using Report = std::function<void(HttpListener&, HttpRequest&)>;
    enum class Stage { Running, Over };
    void report(const HttpExchange& exchange, Stage stage, Report call);
    static void deliver(const Audience& audience, HttpExchange& exchange, Stage stage, const Report& call);

    TaskManager* const callbackLoop;
    const std::shared_ptr<Audience> audience;
    std::unordered_map<int, std::shared_ptr<HttpExchange>> exchanges; ///< Those under way, by `sendId`.
    TimerHandle progressTimer{};
};

} // namespace corvane
