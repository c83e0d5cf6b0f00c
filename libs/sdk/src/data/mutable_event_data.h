#pragma once

#include "corvane/event_data.h"

namespace corvane {

/// An event while its emitter fills it.
class MutableEventData : public EventData {
public:
    using EventData::EventData;

    void setAccountInfo(std::shared_ptr<AccountInfoData> given) { accountInfo = std::move(given); }
    void setNode(NodePtr given) { node = std::move(given); }
    void setPreviousNode(NodePtr given) { previousNode = std::move(given); }
    void setNodes(NodeListPtr given) { nodes = std::move(given); }
    void setNodeHandle(Handle given) { nodeHandle = given; }
    void setPath(OptionalText given) { path = std::move(given); }
    void setName(OptionalText given) { name = std::move(given); }
    void setNumber(uint64_t given) { clientId = given; }
    void setExternal(bool given) { external = given; }
    void setState(Connectivity given) { state = given; }

    /// Records who made a change. It is external unless the service names this very SDK object.
    void setOrigin(uint64_t changedBy, uint64_t ownInstanceId) {
        setNumber(changedBy);
        setExternal(changedBy == 0 || changedBy != ownInstanceId);
    }
};

} // namespace corvane
