#include "http/curl_http.h"

#include "http/curl_multi.h"
#include "http/curl_transfer.h"

namespace corvane {
namespace {

/// The hold that `initialize` takes on the library.
std::shared_ptr<void> processHold;

} // namespace

void CurlHttp::initialize() {
    processHold = Library::acquire();
}

void CurlHttp::cleanup() {
    LOG_DEBUG("Global cleanup of cURL");
    processHold.reset();
}

CurlHttp::CurlHttp(Loop* workerLoop, HttpListener* listener, TaskManager* callbackLoop,
                   const HttpModule* sibling)
    : HttpModule(workerLoop, listener, callbackLoop, sibling),
      library(Library::acquire()),
      uploadGate(*workerLoop, upload),
      downloadGate(*workerLoop, download),
      multi(std::make_unique<Multi>(*workerLoop, std::bind_front(&CurlHttp::onTransferDone, this))) {
    LOG_DEBUG("Creating cURL network layer");
}

CurlHttp::~CurlHttp() {
    LOG_DEBUG("Destroying cURL network layer");
    dropEverything();
}

void CurlHttp::sendHttpRequest(HttpExchange& exchange) {
    auto& transfer = transfers[&exchange] = std::make_unique<Transfer>(*this, exchange);
    if (!transfer->start())
        onTransferDone(*transfer, CURLE_FAILED_INIT);
}

void CurlHttp::cancelHttpRequest(HttpExchange& exchange) {
    transfers.erase(&exchange);
}

void CurlHttp::closeEngine() {
    multi.reset();
}

void CurlHttp::onTransferDone(Transfer& transfer, int result) {
    HttpExchange& exchange = transfer.getExchange();
    transfer.logOutcome(CURLcode(result));

    int status = transfer.getStatus();
    const bool cutOff = status == HttpStatus::ok && result != CURLE_OK;
    if (result == CURLE_URL_MALFORMAT && !exchange.options.retryMalformedUrl)
        status = HttpStatus::badRequest;

    transfers.erase(&exchange);
    onAttemptFinished(exchange, status, cutOff);
}

} // namespace corvane
