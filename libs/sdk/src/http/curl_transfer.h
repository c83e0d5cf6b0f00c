#pragma once

#include "http/curl_library.h"
#include "http/http_exchange.h"

namespace corvane {

/// One attempt of an exchange inside libcurl: its options, and the callbacks through which its bytes move.
class CurlHttp::Transfer final : private SpeedGate::Waiter {
public:
    Transfer(CurlHttp& engine, HttpExchange& exchange);
    ~Transfer();

    /// False if libcurl refuses the transfer or any of its options.
    bool start();

    HttpExchange& getExchange() const { return exchange; }
    int getStatus() const;
    void logOutcome(CURLcode result) const;

private:
    template <class Value>
    void set(CURLoption option, Value value);
    template <class Value>
    Value get(CURLINFO info) const;

    void describeRequest();
    void describeConnection();
    void describeTrust();
    void describeProxy();
    void connectCallbacks();

    std::size_t readBody(std::span<char> destination);
    int seekBody(curl_off_t offset, int origin);
    std::size_t writeBody(std::span<const char> chunk);
    void readHeader(std::string_view line);
    void onHeadersFinished();
    void logCommentary(std::string_view text) const;

    void resume() override;

    CurlHttp& engine;
    HttpExchange& exchange;
    const CurlPointer<CURL, curl_easy_cleanup> easy;
    bool optionsAccepted = true;
    bool bodyUncounted = false; ///< It goes with the headers, not through `readBody`.
};

} // namespace corvane
