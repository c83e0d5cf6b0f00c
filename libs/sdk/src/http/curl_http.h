#pragma once

#include "http/http_module.h"
#include "http/speed_gate.h"

namespace corvane {

/// The HTTP module over libcurl. One loop thread serves all transfers: libcurl names the sockets and the time
/// it waits for, and the worker loop tells it when they are ready.
class CurlHttp final : public HttpModule {
public:
    /// Sets libcurl up for the process, and keeps its caches of names and TLS sessions until `cleanup`.
    static void initialize();
    /// Takes effect once the last engine is gone.
    static void cleanup();

    CurlHttp(Loop* workerLoop, HttpListener* listener, TaskManager* callbackLoop,
             const HttpModule* sibling = nullptr);
    /// On the worker loop (see `dispose`), or after it has been joined (see `close`).
    ~CurlHttp() override;

private:
    class Library;
    class Multi;
    class Transfer;

    void sendHttpRequest(HttpExchange& exchange) override;
    void cancelHttpRequest(HttpExchange& exchange) override;
    void closeEngine() override;

    void onTransferDone(Transfer& transfer, int result);

    const std::shared_ptr<Library> library;
    SpeedGate uploadGate;
    SpeedGate downloadGate;
    std::unique_ptr<Multi> multi;
    std::unordered_map<const HttpExchange*, std::unique_ptr<Transfer>> transfers;
};

} // namespace corvane
