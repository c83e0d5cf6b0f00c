#include "action/action_processor_directory.h"
#include "action/link_text.h"
#include "action/node_processor.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "request/node_requests.h"

#include <algorithm>

// The address book: contacts below the contacts root, and their outboxes below them. Their names are often
// taken from an account or an inbox, so they may hold what a file name may not.
namespace corvane {
namespace {

/// What the two kinds of entry have in common. Each step ends the action.
class AddressBookProcessor : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

protected:
    /// A duplicate is refused, and the entry that it repeats becomes the action's node.
    void add(const Action& action, Handle parent, MutableNodePtr entry) {
        action->setParentHandle(parent);
        api.getCloud().getAllChildren(parent, step(&AddressBookProcessor::addIfNew, action, entry));
    }

    /// Renames the entry of the node handle or, without a name, removes it with all below it.
    void change(const Action& action, NodeType type) {
        if (action->getName() == "")
            return finish(action, Error::WrongParameters);
        api.getCloud().getNodeById(action->getNodeHandle(),
                                   step(&AddressBookProcessor::changeFound, action, type));
    }

private:
    virtual bool isDuplicate(const NodeData& entry, const NodeData& existing) const = 0;

    void addIfNew(const Action& action, MutableNodePtr entry, NodeListPtr siblings) {
        if (!siblings)
            return finish(action, Error::Unknown);
        const auto existing = std::ranges::find_if(
            *siblings, [&](const NodePtr& sibling) { return isDuplicate(*entry, *sibling); });
        if (existing == siblings->end())
            return addNewNode(action, std::move(entry));
        action->setNode(*existing);
        finish(action, Error::AlreadyExists);
    }

    void changeFound(const Action& action, NodeType type, NodePtr entry) {
        if (!entry)
            return finish(action, Error::NotFound);
        if (entry->getType() != type)
            return finish(action, Error::WrongParameters);
        if (!action->getName())
            return send<DeleteNodeRequest>(action, api.getInstanceId());
        const auto renamed = std::make_shared<MutableNodeData>(*entry);
        renamed->setName(action->getName());
        saveAttributes(action, renamed);
    }
};

/// A contact's extra number is an account. Without a node handle, the action adds one.
class ManageContactsAction final : public AddressBookProcessor {
public:
    using AddressBookProcessor::AddressBookProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() || (action->getAccountHandle() && !action->getNameString().empty());
    }

    bool isDuplicate(const NodeData& contact, const NodeData& existing) const override {
        return contact.getContactExtraNumber() == existing.getContactExtraNumber();
    }

    void process(const Action& action) override {
        if (action->getNodeHandle())
            return change(action, NodeType::Contact);
        const NodePtr root = api.getCloud().getRootNode(NodeType::ContactRoot);
        if (!root)
            return finish(action, Error::NotFound);
        const auto contact = std::make_shared<MutableNodeData>();
        contact->setType(NodeType::Contact);
        contact->setName(action->getName());
        contact->setContactExtraNumber(action->getAccountHandle());
        add(action, root->getHandle(), contact);
    }
};

/// An outbox keeps an inbox's link: the public handle as its extra data, the key in its attributes. With a
/// link, the action adds one below the contact of the node handle.
class ManageOutboxesAction final : public AddressBookProcessor {
public:
    using AddressBookProcessor::AddressBookProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    bool isDuplicate(const NodeData& outbox, const NodeData& existing) const override {
        return outbox.getExtraData() == existing.getExtraData() && outbox.getName() == existing.getName();
    }

    void process(const Action& action) override {
        if (!action->getLink())
            return change(action, NodeType::Outbox);
        api.getCloud().getNodeById(action->getNodeHandle(), step(&ManageOutboxesAction::save, action));
    }

    void save(const Action& action, NodePtr contact) {
        if (!contact)
            return finish(action, Error::NotFound);
        const auto link = LinkText::parse(action->getLinkString(), {LinkForm::Inbox});
        if (!link || contact->getType() != NodeType::Contact)
            return finish(action, Error::WrongParameters);
        const auto outbox = std::make_shared<MutableNodeData>();
        outbox->setType(NodeType::Outbox);
        outbox->setName(action->getName());
        outbox->setExtraData(link->identifier);
        if (!link->key.empty())
            outbox->setInboxKey(link->key);
        add(action, contact->getHandle(), outbox);
    }
};

} // namespace

void addContactActions(ActionProcessorDirectory& directory) {
    directory.add<ManageContactsAction>(ActionType::ManageContacts);
    directory.add<ManageOutboxesAction>(ActionType::ManageOutboxes);
}

} // namespace corvane
