#pragma once

#include "corvane/event_type.h"
#include "corvane/types.h"

namespace corvane {

/// One event; `EventType` says which slots each kind fills. It does not change once it has been raised.
class EventData {
public:
    explicit EventData(EventType type) : type(type) {}
    virtual ~EventData() = default;

    EventType getType() const { return type; }

    const std::shared_ptr<AccountInfoData>& getAccountInfo() const { return accountInfo; }
    const NodePtr& getNode() const { return node; }
    const NodePtr& getPreviousNode() const { return previousNode; }

    /// Never null.
    NodeListPtr getNodes() const { return listOrEmpty(nodes); }

    Handle getNodeHandle() const { return nodeHandle; }
    std::string getNodeHandleText() const { return handleToTextOrEmpty(nodeHandle); }

    const OptionalText& getPath() const { return path; }
    const OptionalText& getName() const { return name; }
    std::string getPathString() const { return path.value_or(""); }
    std::string getNameString() const { return name.value_or(""); }

    /// The instance id of the client that made the change; 0 if the service named none.
    uint64_t getNumber() const { return clientId; }

    /// The external flag: whether the change was made by anyone but this SDK object.
    bool getFlag() const { return external; }

    Connectivity getState() const { return state; }

private:
    friend class MutableEventData;

    EventType type;
    std::shared_ptr<AccountInfoData> accountInfo;
    NodePtr node;
    NodePtr previousNode;
    NodeListPtr nodes;
    Handle nodeHandle = 0;
    OptionalText path;
    OptionalText name;
    uint64_t clientId = 0;
    bool external = false;
    Connectivity state = Connectivity::Lost;
};

} // namespace corvane
