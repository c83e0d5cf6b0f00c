#include "request/node_change_request.h"

#include "cloud/cloud.h"
#include "corvane/node_data.h"

namespace corvane {

std::shared_ptr<MutableEventData> makeNodeEvent(EventType type, Handle handle, NodePtr node) {
    auto event = std::make_shared<MutableEventData>(type);
    event->setNodeHandle(handle);
    event->setNode(std::move(node));
    return event;
}

void finishAndRaise(ApiManager& api, std::shared_ptr<Request> request,
                    std::shared_ptr<MutableEventData> event) {
    const NodePtr node = event->getNode();
    auto raise = [&api, node, request = std::move(request), event = std::move(event)](std::string path) {
        if (!path.empty() && !node->isRoot())
            path += (path.ends_with('/') ? "" : "/") + node->getName();
        if (!event->getPath())
            event->setPath(std::move(path));
        request->notifyFinished();
        api.onEvent(event);
    };
    if (!node)
        return raise({});
    // By way of the parent, which is more likely in memory than a node that was just stored.
    api.getCloud().getNodePath(node->isRoot() ? node->getHandle() : node->getParentHandle(),
                               std::move(raise));
}

} // namespace corvane
