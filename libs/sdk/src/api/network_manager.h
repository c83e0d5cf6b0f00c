#pragma once

#include "api/api_manager.h"
#include "http/http_module.h"

#include <list>
#include <map>

namespace corvane {

/// Owns an engine's HTTP module, tells the client when the service can no longer be reached, and makes the
/// exchanges that stand apart from all other traffic. Main loop only.
class NetworkManager final : private HttpListener {
public:
    enum class Direction : int32_t { Upload, Download };

    /// Called once, unless the engine ends first. `ok` means status 200.
    using DownloadCallback = std::function<void(bool ok, Bytes body)>;

    NetworkManager(ApiManager& api, Loop& httpLoop, Loop& mainLoop, const CorvaneSettings& settings);
    ~NetworkManager() override;

    HttpModule& getHttp() const { return *http; }

    /// The module for a chunk of a file. TLS at full speed is more than one thread can do, so large chunks
    /// are spread over lanes, each a module on a thread of its own.
    HttpModule& getHttpForChunk(std::size_t lane, uint64_t size);

    /// Drops every exchange, so that the HTTP loop can end. For the engine's owner, after the main loop's
    /// end.
    void close();

    void setProxy(std::optional<ProxySettings> proxy);
    const std::optional<ProxySettings>& getProxy() const { return proxyInUse; }

    /// Tries to reach the service through `proxy`, or directly. The proxy in use stays as it is.
    void testProxy(std::optional<ProxySettings> proxy, DownloadCallback done);

    /// Through the proxy in use, and for as long as bytes keep coming.
    void downloadFile(std::string url, DownloadCallback done);

    /// In thousands of bytes a second; 0 for none. A number that is no direction is ignored, and reads 0.
    void setTransferSpeedLimit(Direction direction, int32_t limit);
    uint64_t getTransferSpeedLimit(Direction direction) const;

private:
    struct Lane;
    struct OneOff;

    std::unique_ptr<HttpModule> makeModule(HttpListener* listener) const;
    void fetchOnce(HttpOptions options, std::optional<ProxySettings> proxy, DownloadCallback done);

    void onHttpRequestRetry(HttpRequest& request, int retryCount, int status) override;
    void onHttpRequestFinished(HttpRequest& request) override;
    void setConnectivity(Connectivity state);

    ApiManager& api;
    Loop& httpLoop;
    Loop& mainLoop;
    const Deployment& deployment;
    const std::string userAgent;
    const std::unique_ptr<HttpModule> http;
    std::map<std::size_t, std::unique_ptr<Lane>> lanes; ///< Each from its first use.
    std::optional<ProxySettings> proxyInUse;
    std::list<OneOff> oneOffs;
    Connectivity connectivity = Connectivity::Recovered;
};

} // namespace corvane
