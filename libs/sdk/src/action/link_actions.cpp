#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "cloud/cloud.h"
#include "corvane/deployment.h"
#include "data/mutable_node_data.h"
#include "request/link_requests.h"
#include "request/node_requests.h"
#include "request/storage_requests.h"

// Making, reading and withdrawing links.
namespace corvane {
namespace {

class CreateLinkAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    static LinkKind kindOf(const Action& action) { return LinkKind{action->getValue()}; }

    bool validateParameters(const Action& action) const override {
        const AccessLevel level{action->getNumber3()};
        return (action->getNodeHandle() || kindOf(action) == LinkKind::Drive) &&
               (level == AccessLevel::ReadWrite || level == AccessLevel::ReadOnly);
    }

    void process(const Action& action) override {
        if (kindOf(action) == LinkKind::Drive)
            chooseByType(action, api.getCloud().getRootNode(NodeType::RegisterRoot));
        else
            api.getCloud().getNodeById(action->getNodeHandle(),
                                       step(&CreateLinkAction::chooseByType, action));
    }

    void chooseByType(const Action& action, NodePtr node) {
        if (!node)
            return finish(action, Error::NotFound);
        if ((kindOf(action) == LinkKind::SharedDrive) != (node->getType() == NodeType::SharedDrive))
            return finish(action, Error::WrongParameters);
        if (node->isArchived())
            return finish(action, Error::Forbidden);

        switch (node->getType()) {
        case NodeType::Contact:
            action->setLink(makeAccountLink(api.getDeployment().webUrl, node->getContactExtraNumber()));
            return finish(action);
        case NodeType::SharedDrive:
        case NodeType::RegisterRoot: return publish(action, node);
        case NodeType::File:
        case NodeType::Folder:
        case NodeType::Inbox:
        case NodeType::Share:
            if (!node->getKey())
                return finish(action, Error::Cryptographic);
            action->setNumber(toNumber(node->getType()));
            return node->getType() == NodeType::Folder ? copyToShare(action) : publish(action, node);
        default: return finish(action, Error::WrongParameters);
        }
    }

    /// A folder is published as a copy with keys of its own, so that its link opens nothing added later.
    void copyToShare(const Action& action) {
        const NodePtr sharedRoot = api.getCloud().getRootNode(NodeType::SharedRoot);
        if (!sharedRoot)
            return finish(action, Error::NotFound);
        action->setParentHandle(sharedRoot->getHandle());
        api.getCloud().createShareNodeList(action->getNodeHandle(), sharedRoot->getHandle(),
                                           step(&CreateLinkAction::encryptShare, action));
    }

    void encryptShare(const Action& action, NodeListPtr nodes) {
        if (!nodes)
            return finish(action, Error::Unknown);
        api.getCloud().encryptNodeList(std::move(nodes), step(&CreateLinkAction::addShare, action));
    }

    void addShare(const Action& action, EncryptedNodeListPtr nodes) {
        if (!nodes)
            return finish(action, Error::Cryptographic);
        api.sendRequest(std::make_shared<AddNodesRequest>(action, nodes, api.getInstanceId()),
                        step(&CreateLinkAction::publishShare, action));
    }

    void publishShare(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        publish(action, action->getNode());
    }

    void publish(const Action& action, NodePtr node) {
        action->setNodeHandle(node->getHandle());
        action->setNode(std::move(node));
        send<CreateLinkRequest>(action);
    }
};

class GetLinkInfoAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        const auto link = LinkText::parse(action->getLinkString(), {LinkForm::File, LinkForm::Folder});
        if (!link)
            return finish(action, Error::WrongParameters);
        action->setPublicKey(link->identifier);
        action->setLinkKey(link->key);
        action->setNumber(toNumber(link->getNodeType()));
        api.sendRequest(std::make_shared<DownloadRequest>(action), step(&GetLinkInfoAction::decrypt, action));
    }

    void decrypt(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        const auto node = DownloadRequest::nodeOfLink(action);
        api.getCloud().decryptAttributes(node->getCrypto(), action->getAttributes().value_or(Bytes{}), node,
                                         step(&GetLinkInfoAction::answer, action, node));
    }

    void answer(const Action& action, NodePtr node, bool decrypted) {
        if (!decrypted)
            return finish(action, Error::Cryptographic);
        action->setName(node->getName());
        action->setNode(std::move(node));
        finish(action);
    }
};

class DeleteLinkAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        if (auto link = LinkText::parseOpenable(action->getLinkString()))
            send<DeleteLinkRequest>(action, std::move(link->identifier));
        else
            finish(action, Error::WrongParameters);
    }
};

} // namespace

void addLinkActions(ActionProcessorDirectory& directory) {
    directory.add<CreateLinkAction>(ActionType::CreateLink);
    directory.add<GetLinkInfoAction>(ActionType::GetLinkInfo);
    directory.add<DeleteLinkAction>(ActionType::DeleteLink);
}

} // namespace corvane
