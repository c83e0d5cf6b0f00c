#pragma once

#include "corvane/deployment.h"
#include "execution/network_request.h"
#include "http/http_request.h"

#include <deque>

namespace corvane {

class HttpModule;

/// The only path to the service's API. It sends requests in batches, one POST at a time, and hands each
/// request its response, in order. Every request it is given is either reported processed or failed. Main
/// loop only.
class RequestChannel final : private HttpListener {
public:
    class Owner {
    public:
        /// The service has refused a batch for good. The owner logs out, which resets the channel, and tells
        /// the client that it is signed out.
        virtual void onBatchRefused() = 0;

    protected:
        ~Owner() = default;
    };

    /// The most queued requests in a batch; the leading and the trailing one come on top.
    static constexpr std::size_t batchLimit = 100;

    RequestChannel(Owner& owner, HttpModule& httpModule, const Deployment& deployment);

    void setSession(std::string_view session);
    void setLinkSession(std::string_view linkSession);

    /// Persistent requests that frame every batch. No batch leaves while one of them is busy, so the owner
    /// calls `sendPendingBatch` whenever either has finished: after a corrupt answer the trailing one
    /// finishes first.
    void setLeadingRequest(std::shared_ptr<NetworkRequest> request) { leadingRequest = std::move(request); }
    void setTrailingRequest(std::shared_ptr<NetworkRequest> request) { trailingRequest = std::move(request); }

    void send(std::shared_ptr<NetworkRequest> request);
    /// Sends what is queued, if the channel is free.
    void sendPendingBatch();
    /// The same, but also with nothing queued, for the sake of the leading and trailing requests. If the
    /// channel is not free, the batch leaves when it is.
    void sendEventsBatch();

    /// Forgets the session and the framing requests, and fails all unanswered requests with
    /// `Error::Forbidden`. The channel can be used again at once.
    void reset();

private:
    using Requests = std::deque<std::shared_ptr<NetworkRequest>>;

    bool isFree() const;
    void sendBatch();
    void addToBatch(const std::shared_ptr<NetworkRequest>& request);
    std::string buildUrl() const;

    void onHttpRequestFinished(HttpRequest& request) override;
    bool readNextResponse();

    Owner& owner;
    HttpModule& httpModule;
    const std::string apiUrl;
    const std::string fixedQuery;
    std::string sessionQuery;
    HttpRequest httpRequest;

    Requests pendingRequests;
    Requests batchRequests; ///< Sent, and their responses not read yet.
    std::shared_ptr<NetworkRequest> leadingRequest;
    std::shared_ptr<NetworkRequest> trailingRequest;

    /// From sending a batch until its answer has been read.
    bool inFlight = false;
    /// From `sendEventsBatch` until a batch leaves.
    bool eventsWanted = false;
    /// Listeners call back into the channel; by this count it sees that one of them has reset it.
    unsigned resets = 0;
};

} // namespace corvane
