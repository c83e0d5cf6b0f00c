#pragma once

#include "protocol/events.h"
#include "request/service_request.h"

#include <deque>

namespace corvane {

/// Leads every batch: fetches what has changed since the cached status, and applies it in a cache transaction
/// that `GetStatusRequest` ends. One object serves all batches, and is finished in between.
class GetEventsRequest final : public ServiceRequest<GetEventsMessage, GetEventsResponse>,
                               private RequestListener {
public:
    explicit GetEventsRequest(ApiManager& api);

    std::unique_ptr<ByteArray> getBuffer() override;

    /// Whether this batch's changes must be fetched again, so that the cache has to keep its old status.
    bool hasMissedEvents() const { return missedEvents; }

private:
    void apply(ApiManager&, const Response& response) override;
    bool tolerates(Error) const override { return true; }
    void giveUp(Error error);

    void readStream(ByteView stream);
    bool readEvent(ByteView record);
    void applyNextEvent();
    void finished(std::shared_ptr<Request> event) override;

    void reload(const Response& response);
    void addFilesystems();
    void addNodes(bool);
    void addContacts(NodeListPtr);
    void finishReload(NodeListPtr);

    void finishApplying();

    ApiManager& api;
    std::deque<std::shared_ptr<Request>> pendingEvents;
    bool missedEvents = false;
    std::optional<uint64_t> damagedSince; ///< The status from which the last damaged stream started.
};

/// Ends every batch: commits the cache at the status that the batch reached, and starts the next poll.
class GetStatusRequest final : public ServiceRequest<GetStatusMessage, GetStatusResponse> {
public:
    explicit GetStatusRequest(const GetEventsRequest& getEvents);

    std::unique_ptr<ByteArray> getBuffer() override;

    /// Whether the last batch brought the cache up to the service's status.
    bool isCaughtUp() const { return caughtUp; }

private:
    void apply(ApiManager& api, const Response& response) override;
    bool tolerates(Error) const override { return true; }

    const GetEventsRequest& getEvents;
    bool caughtUp = false;
};

} // namespace corvane
