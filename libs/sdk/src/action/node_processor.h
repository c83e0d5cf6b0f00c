#pragma once

#include "action/action_processor.h"
#include "cloud/cloud_types.h"

namespace corvane {

/// The steps that the actions which change the node tree have in common. Each of them ends the action.
class NodeProcessor : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    /// Encrypts new nodes, parents first, and adds them below the action's parent handle.
    void addNodes(const Action& action, NodeListPtr nodes);

    /// The same for one node that has no parent and no key yet.
    void addNewNode(const Action& action, MutableNodePtr node);

    /// Sends the attributes of a changed copy of a node. Its extra number goes along as it is.
    void saveAttributes(const Action& action, MutableNodePtr changed);

    /// Hears of the node as stored when one of these steps has succeeded, just before the action finishes.
    virtual void onSaved(NodePtr) {}

private:
    void conclude(const Action& action);
    void sendNodes(const Action& action, EncryptedNodeListPtr nodes);
    void sendAttributes(const Action& action, NodePtr changed, EncryptedNodePtr encrypted);
};

/// A processor whose first step is to look the action's node handle up. An unknown one gives
/// `Error::NotFound`.
class ExistingNodeProcessor : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

protected:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }
    virtual void processNode(const Action& action, NodePtr node) = 0;

private:
    void process(const Action& action) final;
    void checkFound(const Action& action, NodePtr node);
};

} // namespace corvane
