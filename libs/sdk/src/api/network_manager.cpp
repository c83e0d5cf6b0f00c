#include "api/network_manager.h"

#include "api/version.h"
#include "corvane/log.h"
#include "corvane/settings.h"
#include "data/mutable_event_data.h"
#include "http/curl_http.h"
#include "loop/libuv_loop.h"

#include <utility>

namespace corvane {
namespace {

constexpr int failuresUntilLost = 6;
constexpr int oneOffAttempts = 2;
constexpr std::chrono::seconds oneOffTimeout{10};
constexpr uint64_t bytesPerLimitUnit = 1000;

/// Below this, waking another thread costs more than it saves.
constexpr uint64_t smallestChunkForLane = 256 << 10;

bool isAnswer(int status) {
    return status != HttpStatus::noResponse && status != HttpStatus::cancelled;
}

} // namespace

/// A module like the engine's own, under the same speed limits, with a loop to itself.
struct NetworkManager::Lane {
    explicit Lane(NetworkManager& owner) : http(&loop, &owner, &owner.mainLoop, owner.http.get()) {
        loop.start();
        http.setCaFile(owner.deployment.caFile);
        http.setUserAgent(owner.userAgent);
        if (owner.proxyInUse)
            http.setProxy(owner.proxyInUse);
    }

    ~Lane() {
        http.close();
        loop.stop();
        loop.join();
    }

    LibuvLoop loop;
    CurlHttp http;
};

/// One request on a module of its own, which says nothing about the engine's connectivity.
struct NetworkManager::OneOff final : HttpListener {
    OneOff(NetworkManager& owner, DownloadCallback done)
        : owner(owner), module(owner.makeModule(nullptr)), done(std::move(done)) {}

    ~OneOff() override { HttpModule::dispose(std::move(module)); }

    void onHttpRequestFinished(HttpRequest&) override {
        done(request.status == HttpStatus::ok, request.buffer.take());
        owner.oneOffs.remove_if([self = this](const OneOff& other) { return &other == self; });
    }

    NetworkManager& owner;
    std::unique_ptr<HttpModule> module;
    HttpRequest request;
    DownloadCallback done;
};

NetworkManager::NetworkManager(ApiManager& api, Loop& httpLoop, Loop& mainLoop,
                               const CorvaneSettings& settings)
    : api(api),
      httpLoop(httpLoop),
      mainLoop(mainLoop),
      deployment(settings.getDeployment()),
      userAgent(composeUserAgent(settings.getUserAgent())),
      http(makeModule(this)) {
    http->setUserAgent(userAgent);
}

NetworkManager::~NetworkManager() = default;

std::unique_ptr<HttpModule> NetworkManager::makeModule(HttpListener* listener) const {
    auto module = std::make_unique<CurlHttp>(&httpLoop, listener, &mainLoop);
    module->setCaFile(deployment.caFile);
    return module;
}

HttpModule& NetworkManager::getHttpForChunk(std::size_t lane, uint64_t size) {
    // Under a limit one thread is enough, and only within one module do the exchanges take fair turns.
    const bool isLimited = http->getUploadSpeedLimit() != 0 || http->getDownloadSpeedLimit() != 0;
    if (size < smallestChunkForLane || isLimited)
        return *http;
    std::unique_ptr<Lane>& chosen = lanes[lane];
    if (!chosen)
        chosen = std::make_unique<Lane>(*this);
    return chosen->http;
}

void NetworkManager::close() {
    oneOffs.clear();
    http->close();
    for (const auto& [number, lane] : lanes)
        lane->http.close();
}

void NetworkManager::setProxy(std::optional<ProxySettings> proxy) {
    proxyInUse = std::move(proxy);
    http->setProxy(proxyInUse);
    for (const auto& [number, lane] : lanes)
        lane->http.setProxy(proxyInUse);
}

void NetworkManager::testProxy(std::optional<ProxySettings> proxy, DownloadCallback done) {
    fetchOnce({.url = fmt::format("{}?a={}", deployment.apiUrl, deployment.apiQueryValue),
               .pinnedPublicKey = deployment.pinnedKey,
               .timeout = oneOffTimeout},
              std::move(proxy), std::move(done));
}

void NetworkManager::downloadFile(std::string url, DownloadCallback done) {
    fetchOnce({.url = std::move(url), .lowSpeedLimit = 1, .lowSpeedTime = oneOffTimeout}, proxyInUse,
              std::move(done));
}

void NetworkManager::fetchOnce(HttpOptions options, std::optional<ProxySettings> proxy,
                               DownloadCallback done) {
    OneOff& oneOff = oneOffs.emplace_back(*this, std::move(done));
    HttpRequest& request = oneOff.request;
    static_cast<HttpOptions&>(request) = std::move(options);
    request.tag = "once";
    request.maxRetries = oneOffAttempts;
    request.freshConnection = true;
    request.retryCutOff = true;
    request.listener = &oneOff;
    oneOff.module->setProxy(std::move(proxy));
    oneOff.module->send(request);
}

void NetworkManager::setTransferSpeedLimit(Direction direction, int32_t limit) {
    const uint64_t bytes = std::max(limit, 0) * bytesPerLimitUnit;
    if (direction == Direction::Upload)
        http->setUploadSpeedLimit(bytes);
    else if (direction == Direction::Download)
        http->setDownloadSpeedLimit(bytes);
}

uint64_t NetworkManager::getTransferSpeedLimit(Direction direction) const {
    switch (direction) {
    case Direction::Upload: return http->getUploadSpeedLimit() / bytesPerLimitUnit;
    case Direction::Download: return http->getDownloadSpeedLimit() / bytesPerLimitUnit;
    }
    return 0;
}

void NetworkManager::onHttpRequestRetry(HttpRequest&, int retryCount, int status) {
    if (isAnswer(status))
        setConnectivity(Connectivity::Recovered);
    else if (status == HttpStatus::noResponse && retryCount >= failuresUntilLost)
        setConnectivity(Connectivity::Lost);
}

void NetworkManager::onHttpRequestFinished(HttpRequest& request) {
    if (isAnswer(request.status))
        setConnectivity(Connectivity::Recovered);
}

void NetworkManager::setConnectivity(Connectivity state) {
    if (std::exchange(connectivity, state) == state)
        return;
    LOG_INFO("Connectivity {}", state == Connectivity::Lost ? "lost" : "recovered");
    auto event = std::make_shared<MutableEventData>(EventType::ConnectivityChanged);
    event->setState(state);
    api.onEvent(std::move(event));
}

} // namespace corvane
