#pragma once

#include "cloud/cloud_types.h"
#include "data/mutable_event_data.h"
#include "request/service_request.h"

namespace corvane {

/// A node event with the slots that most kinds share. `node` may be null.
std::shared_ptr<MutableEventData> makeNodeEvent(EventType type, Handle handle, NodePtr node);

/// Gives the event the path of its node, finishes the request, and raises the event. The node itself need not
/// be in the model any more, unless it is a root.
void finishAndRaise(ApiManager& api, std::shared_ptr<Request> request,
                    std::shared_ptr<MutableEventData> event);

/// A command that changes the node tree. Other clients get its response as an event, and apply it without an
/// action.
template <class MessageTable, class ResponseTable>
class NodeChangeRequest : public ServiceRequest<MessageTable, ResponseTable> {
protected:
    using ServiceRequest<MessageTable, ResponseTable>::ServiceRequest;

    /// Ends the request with the news of its change. The event's node becomes the action's.
    void announce(ApiManager& api, std::shared_ptr<MutableEventData> event) {
        if (this->action && event->getNode())
            this->action->setNode(event->getNode());
        event->setOrigin(this->getResponse()->clientId(), api.getInstanceId());
        finishAndRaise(api, this->shared_from_this(), std::move(event));
    }

    /// Ends the request when the model has no place for the change. That is usual for an event, since most of
    /// the tree may not be loaded, but a failure for an action.
    void giveUp(std::string_view reason) {
        if (this->action)
            LOG_ERROR("{}", reason);
        this->fail(Error::Unknown);
    }
};

} // namespace corvane
