#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "api/session.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_types.h"
#include "request/engine_requests.h"
#include "request/link_requests.h"

// Sessions on a link instead of a user: on a shared folder, a shared drive or a record.
namespace corvane {
namespace {

class LoginLinkAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        auto link = LinkText::parseOpenable(action->getLinkString());
        if (!link)
            finish(action, Error::WrongParameters);
        else if (link->form == LinkForm::Inbox)
            makeRecord(action, std::move(link->identifier));
        else
            send<LoginLinkRequest>(action, std::move(*link));
    }

    /// The session on an inbox is one on a new record, whose key only the inbox's owner can unwrap.
    void makeRecord(const Action& action, Bytes inbox) {
        const auto known = api.getInboxLinks().find(action->getLinkString());
        if (known == api.getInboxLinks().end())
            return finish(action, Error::NotFound);
        const MutableActionData& info = *known->second;
        const NodePtr inboxNode = info.getNode();

        const auto record = std::make_shared<MutableNodeData>();
        record->setType(NodeType::Record);
        record->setName("");
        record->setRecordTarget(inboxNode && inboxNode->getKey() ? inboxNode->getName() : "");
        record->setCrypto(SchemeId::Asymmetric);
        api.getCloud().encryptPublicNode(record, info.getPublicKey().value_or(Bytes{}), {},
                                         step(&LoginLinkAction::startRecord, action, std::move(inbox)));
    }

    void startRecord(const Action& action, Bytes inbox, EncryptedNodePtr record) {
        if (!record)
            return finish(action, Error::Cryptographic);
        send<LoginLinkRequest>(action, std::move(inbox), *record);
    }
};

class LogoutLinkAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        if (!api.getSession().email.empty())
            return finish(action, Error::Forbidden);
        if (LinkLogout{action->getNumber()} == LinkLogout::Offline)
            return send<OfflineLogoutRequest>(action);

        const NodePtr record = api.getCloud().getCloudRoot();
        if (!record || record->getType() != NodeType::Record)
            return finish(action, Error::NotFound);
        action->setName(record->getName());
        action->setNode(record);
        api.getCloud().getAllChildren(record->getHandle(), step(&LogoutLinkAction::closeRecord, action));
    }

    void closeRecord(const Action& action, NodeListPtr files) {
        action->setNodes(std::move(files));
        send<LogoutLinkRequest>(action, api.getInstanceId());
    }
};

} // namespace

void addLinkSessionActions(ActionProcessorDirectory& directory) {
    directory.add<LoginLinkAction>(ActionType::LoginLink);
    directory.add<LogoutLinkAction>(ActionType::LogoutLink);
}

} // namespace corvane
