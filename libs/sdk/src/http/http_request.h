#pragma once

#include "http/http_request_buffer.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace corvane {

struct HttpExchange;
class HttpRequest;

/// The statuses that the SDK tells apart. A request's `status` may hold any other HTTP status too.
struct HttpStatus {
    static constexpr int cancelled = -1;
    static constexpr int noResponse = 0;
    static constexpr int ok = 200;
    static constexpr int badRequest = 400;
    static constexpr int forbidden = 403;
    static constexpr int notFound = 404;
};

struct HttpProgress {
    // Bytes of the current attempt; a retry starts from 0 again.
    std::uint64_t downloadedTotal = 0;
    std::uint64_t uploadedTotal = 0;
    // Bytes since the previous report.
    std::uint64_t downloadedNow = 0;
    std::uint64_t uploadedNow = 0;
};

/// Called on the module's callback loop. A listener may send the request again, or destroy it.
class HttpListener {
public:
    virtual ~HttpListener() = default;

    /// Reports are merged to a few a second; the last one comes before the end, so the sums are exact.
    virtual void onHttpRequestProgress(HttpRequest&, const HttpProgress&) {}

    /// An attempt has failed and another will follow.
    virtual void onHttpRequestRetry(HttpRequest&, int /*retryCount*/, int /*status*/) {}

    /// The exchange is over: by success, a final status, the retry limit or a cancellation.
    virtual void onHttpRequestFinished(HttpRequest&) {}
};

/// Where an exchange goes and how hard it tries.
struct HttpOptions {
    std::string tag; ///< Names the exchange in the log.
    std::string url; ///< https only.

    /// "sha256//" and Base64. Without a pin, the server's certificate chain and host name are verified.
    std::string pinnedPublicKey;

    std::chrono::seconds timeout{0};         ///< For each attempt; 0 for none.
    int maxRetries = 0;                      ///< The most attempts that may fail; 0 for no limit.
    std::chrono::milliseconds retryDelay{0}; ///< 0 for exponential back-off.

    /// If both are set, an attempt fails once it has moved fewer bytes a second than this, for this long.
    int lowSpeedLimit = 0;
    std::chrono::seconds lowSpeedTime{0};

    /// Opens a connection for each attempt and closes it afterwards.
    bool freshConnection = false;

    /// An answer that breaks off after its status 200 normally ends the exchange, since the server has acted
    /// on it, and the owner checks the body. Set this where asking again is harmless: it then counts as no
    /// answer.
    bool retryCutOff = false;
    /// With `retryCutOff`: after this many cut-offs in a row the exchange ends with `HttpStatus::noResponse`;
    /// 0 for no limit.
    int maxCutOffs = 0;
    /// Whether a malformed URL counts as a server that does not answer, and not as a bad request.
    bool retryMalformedUrl = false;
};

/// What the last attempt brought.
struct HttpResponse {
    int status = HttpStatus::noResponse;
    std::map<std::string, std::string> responseHeaders; ///< Names and values in lower case.
    std::int64_t originalContentLength = -1;            ///< From "corvane-original-content-length".
    HttpRequestBuffer buffer;
    int retryCount = 0; ///< Attempts that failed.
};

/// A POST, and after its end the answer. It can be sent any number of times.
///
/// The record belongs to its owner on the module's callback loop, and the HTTP loop never touches it: `send`
/// takes what it needs, and the answer is moved in just before the end is reported. So the owner may destroy
/// the request at any time; nothing more is reported then.
class HttpRequest : public HttpOptions, public HttpResponse {
public:
    HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// From `send` until the end is reported, waits for a retry included.
    bool isBusy() const { return exchange != nullptr; }

    /// Moved out by `send`, and back when the end is reported. Fill it again to send a request that is busy.
    std::vector<std::uint8_t> body;
    HttpListener* listener = nullptr;
    /// The owner's own.
    void* userData = nullptr;

private:
    friend class HttpModule;

    std::shared_ptr<HttpExchange> exchange;
    /// Reports on their way hold this weakly.
    const std::shared_ptr<HttpRequest*> anchor = std::make_shared<HttpRequest*>(this);
};

} // namespace corvane
