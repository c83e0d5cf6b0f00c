#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "request/node_requests.h"

#include <algorithm>

namespace corvane {
namespace {

/// A contact is a node below the contacts root whose extra number is an account. The slots choose: an account
/// and a name add one, a node and a name rename it, a node alone removes it with its outboxes.
class ManageContactsAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        // The name is often that of the account, so it may hold what a file name may not.
        const bool hasName = !action->getNameString().empty();
        return action->getNodeHandle() ? hasName || !action->getName()
                                       : hasName && action->getAccountHandle();
    }

    void process(const Action& action) override {
        Cloud& cloud = api.getCloud();
        if (action->getNodeHandle())
            return cloud.getNodeById(action->getNodeHandle(), step(&ManageContactsAction::change, action));
        const NodePtr root = cloud.getRootNode(NodeType::ContactRoot);
        if (!root)
            return finish(action, Error::NotFound);
        action->setParentHandle(root->getHandle());
        cloud.getAllChildren(root->getHandle(), step(&ManageContactsAction::add, action));
    }

    void add(const Action& action, NodeListPtr contacts) {
        if (!contacts)
            return finish(action, Error::Unknown);
        if (std::ranges::count(*contacts, action->getAccountHandle(), &NodeData::getContactExtraNumber) > 0)
            return finish(action, Error::AlreadyExists);
        const auto contact = std::make_shared<MutableNodeData>();
        contact->setType(NodeType::Contact);
        contact->setName(action->getName());
        contact->setParentHandle(action->getParentHandle());
        contact->setContactExtraNumber(action->getAccountHandle());
        contact->setCrypto(api.getCloud().getCryptoScheme());
        addNodes(action, std::make_shared<NodeList>(1, contact));
    }

    void change(const Action& action, NodePtr contact) {
        if (!contact)
            return finish(action, Error::NotFound);
        if (contact->getType() != NodeType::Contact)
            return finish(action, Error::WrongParameters);
        if (!action->getName())
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        const auto renamed = std::make_shared<MutableNodeData>(*contact);
        renamed->setName(action->getName());
        saveAttributes(action, renamed);
    }
};

} // namespace

void addContactActions(ActionProcessorDirectory& directory) {
    directory.add<ManageContactsAction>(ActionType::ManageContacts);
}

} // namespace corvane
