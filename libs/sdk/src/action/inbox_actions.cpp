#include "action/action_processor_directory.h"
#include "action/link_text.h"
#include "action/node_processor.h"
#include "action/node_rules.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "request/storage_requests.h"

// Inboxes: one's own, and those of others behind a link.
namespace corvane {
namespace {

class CreateInboxAction final : public NodeProcessor {
public:
    using NodeProcessor::NodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return !action->getName() || isValidNodeName(action->getNameString());
    }

    void process(const Action& action) override {
        const NodePtr root = api.getCloud().getRootNode(NodeType::RegisterRoot);
        if (!root)
            return finish(action, Error::NotFound);
        action->setParentHandle(root->getHandle());
        const auto inbox = std::make_shared<MutableNodeData>();
        inbox->setType(NodeType::Inbox);
        inbox->setName(action->getName());
        inbox->setInboxMessage(action->getText());
        addNewNode(action, inbox);
    }
};

class SetInboxInfoAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && action->getName();
    }

    void processNode(const Action& action, NodePtr inbox) override {
        if (inbox->getType() != NodeType::Inbox)
            return finish(action, Error::WrongParameters);
        const auto changed = std::make_shared<MutableNodeData>(*inbox);
        changed->setName(action->getName());
        if (action->getText())
            changed->setInboxMessage(action->getText());
        saveAttributes(action, changed);
    }
};

/// Keeps its answer for LOGIN_LINK, which needs the public key of the inbox's owner.
class GetInboxInfoAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        const auto link = LinkText::parse(action->getLinkString(), {LinkForm::Inbox});
        if (!link)
            return finish(action, Error::WrongParameters);
        action->setPublicKey(link->identifier);
        if (!link->key.empty())
            action->setLinkKey(link->key);
        action->setNumber(toNumber(NodeType::Inbox));
        api.sendRequest(std::make_shared<DownloadRequest>(action),
                        step(&GetInboxInfoAction::decrypt, action));
    }

    void decrypt(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        const NodeType found{action->getNumber()};
        if (found != NodeType::Inbox && found != NodeType::RegisterRoot)
            return finish(action, Error::NotFound);

        const auto inbox = std::make_shared<MutableNodeData>();
        inbox->setType(NodeType::Inbox);
        inbox->setName("");
        inbox->setSize(action->getSize());
        inbox->setKey(action->getLinkKey());
        if (!inbox->getKey())
            return answer(action, inbox, true);
        api.getCloud().decryptAttributes(static_cast<uint8_t>(action->getCrypto()),
                                         action->getAttributes().value_or(Bytes{}), inbox,
                                         step(&GetInboxInfoAction::answer, action, inbox));
    }

    void answer(const Action& action, NodePtr inbox, bool usable) {
        if (!usable)
            return finish(action, Error::Cryptographic);
        action->setNode(std::move(inbox));
        api.getInboxLinks()[action->getLinkString()] = action;
        finish(action);
    }
};

} // namespace

void addInboxActions(ActionProcessorDirectory& directory) {
    directory.add<CreateInboxAction>(ActionType::CreateInbox);
    directory.add<SetInboxInfoAction>(ActionType::SetInboxInfo);
    directory.add<GetInboxInfoAction>(ActionType::GetInboxInfo);
}

} // namespace corvane
