#include "http/curl_transfer.h"

#include "http/curl_multi.h"
#include "http/mask.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace corvane {
namespace {

constexpr long connectTimeoutSeconds = 10;
constexpr long keepAliveIdleSeconds = 45;
constexpr long keepAliveIntervalSeconds = 60;

/// The most of a body that goes to the socket in one turn of the loop.
constexpr std::size_t largestUploadBuffer = 256 << 10;

/// A body up to this size goes out in one piece with the headers: one TLS record and one system call.
constexpr std::size_t largestInlineBody = 15 << 10;

/// Unlike `log::isEnabled`, not true for the crash ring alone, which libcurl's details would flood.
bool isVerbose() {
    return log::isEnabled(log::Level::Debug) && spdlog::should_log(spdlog::level::debug);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return lower;
}

std::string_view withoutLineEnd(std::string_view line) {
    return line.substr(0, line.find_last_not_of("\r\n") + 1);
}

std::optional<std::int64_t> numberInHeader(const HttpResponse& response, const std::string& name) {
    const auto header = response.responseHeaders.find(name);
    if (header == response.responseHeaders.end())
        return std::nullopt;
    return std::strtoll(header->second.c_str(), nullptr, 10);
}

} // namespace

CurlHttp::Transfer::Transfer(CurlHttp& engine, HttpExchange& exchange)
    : engine(engine), exchange(exchange), easy(curl_easy_init()) {}

CurlHttp::Transfer::~Transfer() {
    engine.multi->remove(easy.get());
    engine.uploadGate.forget(*this);
    engine.downloadGate.forget(*this);
}

template <class Value>
void CurlHttp::Transfer::set(CURLoption option, Value value) {
    static_assert(std::is_pointer_v<Value> || std::is_same_v<Value, long> ||
                  std::is_same_v<Value, curl_off_t>);
    optionsAccepted &= curl_easy_setopt(easy.get(), option, value) == CURLE_OK;
}

template <class Value>
Value CurlHttp::Transfer::get(CURLINFO info) const {
    Value value{};
    curl_easy_getinfo(easy.get(), info, &value);
    return value;
}

bool CurlHttp::Transfer::start() {
    describeRequest();
    describeConnection();
    describeTrust();
    describeProxy();
    connectCallbacks();
    // The refused option might be the pin or the proxy: nothing is sent without them.
    return optionsAccepted && engine.multi->add(easy.get());
}

void CurlHttp::Transfer::describeRequest() {
    set(CURLOPT_URL, exchange.options.url.c_str());
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(exchange.body.size()));
    bodyUncounted =
        !exchange.body.empty() && exchange.body.size() <= largestInlineBody && engine.upload.limit == 0;
    if (bodyUncounted)
        set(CURLOPT_POSTFIELDS, exchange.body.data());
    set(CURLOPT_UPLOAD_BUFFERSIZE, long(std::min(exchange.body.size(), largestUploadBuffer)));
    set(CURLOPT_HTTPHEADER, engine.library->getHeaders());
    set(CURLOPT_ACCEPT_ENCODING, "");
    if (!engine.userAgent.empty())
        set(CURLOPT_USERAGENT, engine.userAgent.c_str());
}

void CurlHttp::Transfer::describeConnection() {
    const HttpOptions& options = exchange.options;
    set(CURLOPT_SHARE, engine.library->getShare());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    set(CURLOPT_TIMEOUT, long(options.timeout.count()));
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    set(CURLOPT_TCP_KEEPIDLE, keepAliveIdleSeconds);
    set(CURLOPT_TCP_KEEPINTVL, keepAliveIntervalSeconds);
    set(CURLOPT_FRESH_CONNECT, long(options.freshConnection));
    set(CURLOPT_FORBID_REUSE, long(options.freshConnection));

    if (options.lowSpeedLimit != 0 && options.lowSpeedTime.count() != 0) {
        // An upload that the user's limit slows down has failed only if it stands still.
        const bool heldBack = engine.upload.limit != 0 && !exchange.body.empty();
        set(CURLOPT_LOW_SPEED_LIMIT, heldBack ? 1L : long(options.lowSpeedLimit));
        set(CURLOPT_LOW_SPEED_TIME, long(options.lowSpeedTime.count()));
    }
}

void CurlHttp::Transfer::describeTrust() {
    constexpr const char* none = nullptr;
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1));

    if (const std::string& pin = exchange.options.pinnedPublicKey; !pin.empty()) {
        // The pin names the one key that may answer, whoever signed its certificate.
        set(CURLOPT_PINNEDPUBLICKEY, pin.c_str());
        set(CURLOPT_SSL_VERIFYPEER, 0L);
        set(CURLOPT_SSL_VERIFYHOST, 0L);
        set(CURLOPT_CAINFO, none);
        set(CURLOPT_CAPATH, none);
    } else if (!engine.caFile.empty()) {
        set(CURLOPT_CAINFO, engine.caFile.c_str());
        set(CURLOPT_CAPATH, none);
    } else if (get<const char*>(CURLINFO_CAINFO)) {
        // The system's file is enough. Given its folder too, libcurl parses the file anew for each
        // connection.
        set(CURLOPT_CAPATH, none);
    }
}

void CurlHttp::Transfer::describeProxy() {
    // The empty texts keep the environment's proxy variables out.
    const auto& proxy = engine.proxy;
    set(CURLOPT_PROXY, proxy ? proxy->getUrl().c_str() : "");
    set(CURLOPT_NOPROXY, "");
    if (!proxy)
        return;

    LOG_DEBUG("Using proxy {} authentication", proxy->hasCredentials() ? "with" : "without");
    set(CURLOPT_HTTPPROXYTUNNEL, 1L);
    set(CURLOPT_PROXYAUTH, long(proxy->hasCredentials() ? CURLAUTH_ANY : CURLAUTH_NONE));
    if (proxy->hasCredentials()) {
        set(CURLOPT_PROXYUSERNAME, proxy->getUser().c_str());
        set(CURLOPT_PROXYPASSWORD, proxy->getPassword().c_str());
    }
}

void CurlHttp::Transfer::connectCallbacks() {
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_READDATA, CURLOPT_SEEKDATA, CURLOPT_WRITEDATA,
                                    CURLOPT_HEADERDATA, CURLOPT_DEBUGDATA})
        set(option, this);

    set<curl_read_callback>(CURLOPT_READFUNCTION, [](char* data, size_t size, size_t count, void* self) {
        return static_cast<Transfer*>(self)->readBody({data, size * count});
    });
    set<curl_seek_callback>(CURLOPT_SEEKFUNCTION, [](void* self, curl_off_t offset, int origin) {
        return static_cast<Transfer*>(self)->seekBody(offset, origin);
    });
    set<curl_write_callback>(CURLOPT_WRITEFUNCTION, [](char* data, size_t size, size_t count, void* self) {
        return static_cast<Transfer*>(self)->writeBody({data, size * count});
    });
    set<curl_write_callback>(CURLOPT_HEADERFUNCTION, [](char* data, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->readHeader(withoutLineEnd({data, size * count}));
        return size * count;
    });

    if (!isVerbose())
        return;
    set(CURLOPT_VERBOSE, 1L);
    set<curl_debug_callback>(
        CURLOPT_DEBUGFUNCTION, [](CURL*, curl_infotype kind, char* text, size_t size, void* self) {
            if (kind == CURLINFO_TEXT)
                static_cast<Transfer*>(self)->logCommentary(withoutLineEnd({text, size}));
            return 0;
        });
}

std::size_t CurlHttp::Transfer::readBody(std::span<char> destination) {
    const std::uint64_t position = exchange.progress.uploadedTotal;
    std::size_t count = std::min<std::uint64_t>(destination.size(), exchange.body.size() - position);
    if (count == 0)
        return 0;

    // Under a limit each transfer takes its share of a second, so that none starves and no read is too large.
    if (const std::uint64_t limit = engine.upload.limit; limit != 0)
        count = std::clamp<std::uint64_t>(limit / engine.transfers.size(), 1, count);
    if (!engine.uploadGate.pass(*this, count))
        return CURL_READFUNC_PAUSE;

    std::memcpy(destination.data(), exchange.body.data() + position, count);
    engine.onBytesMoved(exchange, 0, count);
    return count;
}

int CurlHttp::Transfer::seekBody(curl_off_t offset, int origin) {
    std::uint64_t& position = exchange.progress.uploadedTotal;
    const std::uint64_t size = exchange.body.size();
    const std::uint64_t target = offset + (origin == SEEK_CUR ? position : origin == SEEK_END ? size : 0);
    if (target > size || (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)) {
        LOG_EXCHANGE(Error, exchange, "Invalid seek: {}", origin);
        return CURL_SEEKFUNC_FAIL;
    }
    if (std::exchange(position, target) != target)
        engine.onBytesMoved(exchange, 0, 0);
    return CURL_SEEKFUNC_OK;
}

std::size_t CurlHttp::Transfer::writeBody(std::span<const char> chunk) {
    if (chunk.empty())
        return 0;
    if (!engine.downloadGate.pass(*this, chunk.size()))
        return CURL_WRITEFUNC_PAUSE;
    if (!exchange.response.buffer.write({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}))
        return CURL_WRITEFUNC_ERROR;
    engine.onBytesMoved(exchange, chunk.size(), 0);
    return chunk.size();
}

void CurlHttp::Transfer::readHeader(std::string_view line) {
    constexpr std::string_view separator = ": ";
    auto& headers = exchange.response.responseHeaders;
    if (line.empty()) {
        onHeadersFinished();
    } else if (line.starts_with("HTTP/")) {
        // Interim answers and a proxy's have headers too; only those of the last answer count.
        headers.clear();
    } else if (const auto at = line.find(separator); at != std::string_view::npos) {
        headers[lowerCase(line.substr(0, at))] = lowerCase(line.substr(at + separator.size()));
    }
}

void CurlHttp::Transfer::onHeadersFinished() {
    if (std::exchange(bodyUncounted, false))
        engine.onBytesMoved(exchange, 0, exchange.body.size());
    HttpResponse& response = exchange.response;
    response.originalContentLength = numberInHeader(response, "corvane-original-content-length").value_or(-1);
    const std::int64_t announced =
        std::max(response.originalContentLength, numberInHeader(response, "content-length").value_or(0));
    if (announced > 0)
        response.buffer.setCapacity(announced);
}

void CurlHttp::Transfer::resume() {
    curl_easy_pause(easy.get(), CURLPAUSE_CONT);
}

int CurlHttp::Transfer::getStatus() const {
    return int(get<long>(CURLINFO_RESPONSE_CODE));
}

void CurlHttp::Transfer::logCommentary(std::string_view text) const {
    if (!text.empty())
        LOG_EXCHANGE(Debug, exchange, "DF: {}", maskCommentary(text));
}

void CurlHttp::Transfer::logOutcome(CURLcode result) const {
    if (isVerbose()) {
        constexpr std::pair<const char*, CURLINFO> phases[] = {
            {"DNS", CURLINFO_NAMELOOKUP_TIME},           {"Connect", CURLINFO_CONNECT_TIME},
            {"SSL", CURLINFO_APPCONNECT_TIME},           {"Start", CURLINFO_PRETRANSFER_TIME},
            {"First Byte", CURLINFO_STARTTRANSFER_TIME}, {"Transfer", CURLINFO_TOTAL_TIME}};
        constexpr double kilo = 1000;

        LOG_EXCHANGE(Debug, exchange, "URL: {}", maskUrl(exchange.options.url));
        double previous = 0;
        for (const auto& [phase, info] : phases) {
            const auto seconds = get<double>(info);
            LOG_EXCHANGE(Debug, exchange, "TIME {}: {} ({}) secs", phase, seconds, seconds - previous);
            previous = seconds;
        }
        LOG_EXCHANGE(Debug, exchange, "SPEED Upload: {} Kb/sec",
                     get<curl_off_t>(CURLINFO_SPEED_UPLOAD_T) / kilo);
        LOG_EXCHANGE(Debug, exchange, "SPEED Download: {} Kb/sec",
                     get<curl_off_t>(CURLINFO_SPEED_DOWNLOAD_T) / kilo);
        if (const char* address = get<const char*>(CURLINFO_LOCAL_IP))
            LOG_EXCHANGE(Debug, exchange, "Local IP: {}", address);
    }
    LOG_EXCHANGE(Debug, exchange, "Result: {} ({})", int(result), curl_easy_strerror(result));
}

} // namespace corvane
