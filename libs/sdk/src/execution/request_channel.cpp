#include "execution/request_channel.h"

#include "corvane/log.h"
#include "data/mutable_action_data.h"
#include "http/http_module.h"
#include "protocol/wire.h"

#include <utility>

namespace corvane {
namespace {

template <class Queue>
auto takeFirst(Queue& queue) {
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

bool hasFailedAction(const Request& request) {
    return request.getAction() && request.getAction()->getErrorCode() != Error::Success;
}

} // namespace

RequestChannel::RequestChannel(Owner& owner, HttpModule& httpModule, const Deployment& deployment)
    : owner(owner),
      httpModule(httpModule),
      apiUrl(deployment.apiUrl),
      fixedQuery(deployment.apiQueryValue.empty() ? "" : "a=" + deployment.apiQueryValue) {
    httpRequest.tag = "api";
    httpRequest.pinnedPublicKey = deployment.pinnedKey;
    // A refusal signs the user out, which a mistyped deployment must not do.
    httpRequest.retryMalformedUrl = true;
}

void RequestChannel::setSession(std::string_view session) {
    sessionQuery = fmt::format("s={}", session);
}

void RequestChannel::setLinkSession(std::string_view linkSession) {
    sessionQuery = fmt::format("link={}", linkSession);
}

void RequestChannel::send(std::shared_ptr<NetworkRequest> request) {
    LOG_TRACE("[req]{}: Request added to queue", request->getName());
    pendingRequests.push_back(std::move(request));
    sendPendingBatch();
}

void RequestChannel::sendPendingBatch() {
    if (pendingRequests.empty() && !eventsWanted)
        LOG_DEBUG("No more requests to send");
    else if (isFree())
        sendBatch();
}

void RequestChannel::sendEventsBatch() {
    eventsWanted = leadingRequest || trailingRequest;
    sendPendingBatch();
}

bool RequestChannel::isFree() const {
    if (inFlight)
        LOG_DEBUG("Waiting for the processing of active requests before sending more");
    else if (leadingRequest && !leadingRequest->isFinished())
        LOG_DEBUG("Waiting for the processing of the leading request");
    else if (trailingRequest && !trailingRequest->isFinished())
        LOG_DEBUG("Waiting for the processing of the trailing request");
    else
        return true;
    return false;
}

void RequestChannel::sendBatch() {
    inFlight = true;
    eventsWanted = false;
    httpRequest.body.clear();

    if (leadingRequest)
        addToBatch(leadingRequest);
    Requests skipped;
    for (std::size_t taken = 0; taken < batchLimit && !pendingRequests.empty();) {
        auto request = takeFirst(pendingRequests);
        if (hasFailedAction(*request)) {
            skipped.push_back(std::move(request));
        } else {
            addToBatch(request);
            ++taken;
        }
    }
    if (trailingRequest)
        addToBatch(trailingRequest);

    LOG_DEBUG("[req] Sending {} requests", batchRequests.size());
    httpRequest.url = buildUrl();
    httpRequest.listener = this;
    httpModule.send(httpRequest);

    // Last, because their listeners may send or reset.
    for (const auto& request : skipped) {
        if (!request->isFinished()) {
            request->notifyProcessed();
            request->notifyFinished();
        }
    }
}

void RequestChannel::addToBatch(const std::shared_ptr<NetworkRequest>& request) {
    const auto message = request->getBuffer();
    if (message->size() % protocol::alignment != 0)
        LOG_ERROR("Wrong data alignment for request {}", request->getName());
    httpRequest.body.insert(httpRequest.body.end(), message->data(), message->data() + message->size());
    batchRequests.push_back(request);
}

std::string RequestChannel::buildUrl() const {
    std::string url = apiUrl;
    if (!sessionQuery.empty())
        url += '?' + sessionQuery;
    if (!fixedQuery.empty())
        url += (sessionQuery.empty() ? '?' : '&') + fixedQuery;
    return url;
}

void RequestChannel::onHttpRequestFinished(HttpRequest&) {
    const unsigned resetsBefore = resets;
    const auto wasReset = [&] { return resets != resetsBefore; };

    const bool answered = httpRequest.status == HttpStatus::ok;
    if (answered) {
        while (!wasReset() && readNextResponse()) {
        }
    } else {
        LOG_DEBUG("[req] HTTP request error ({})", httpRequest.status);
        owner.onBatchRefused();
    }

    // The service may have carried these out, so they are not sent again.
    while (!wasReset() && !batchRequests.empty())
        takeFirst(batchRequests)->fail(Error(answered ? Error::Unknown : Error::Forbidden));
    if (wasReset())
        return;

    LOG_DEBUG("[req] Finished a batch. Pending: {}", pendingRequests.size());
    inFlight = false;
    httpRequest.buffer = {}; // The answer may have been a whole account.
    sendPendingBatch();
}

bool RequestChannel::readNextResponse() {
    if (batchRequests.empty() || !batchRequests.front()->processData(httpRequest.buffer))
        return false;
    takeFirst(batchRequests)->notifyProcessed();
    return true;
}

void RequestChannel::reset() {
    LOG_DEBUG("[req] Stopping request channel");
    ++resets;
    eventsWanted = false;
    sessionQuery.clear();
    leadingRequest.reset();
    trailingRequest.reset();
    httpRequest.listener = nullptr;
    httpModule.cancel(httpRequest);

    // What the listeners send meanwhile belongs to the old session: it is held back, and fails too.
    while (!batchRequests.empty() || !pendingRequests.empty()) {
        inFlight = true;
        takeFirst(batchRequests.empty() ? pendingRequests : batchRequests)->fail(Error(Error::Forbidden));
    }
    inFlight = false;
}

} // namespace corvane
