#include "action/action_processor_directory.h"
#include "action/link_text.h"
#include "action/node_rules.h"
#include "api/session.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "filesystem/filesystem_module.h"
#include "request/node_requests.h"
#include "transfer/transfer_manager.h"

// Writing a record, in the link session that was opened on it.
namespace corvane {
namespace {

/// A processor whose first step is to make sure that the session is one on a record.
class DraftProcessor : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    virtual void processDraft(const Action& action, NodePtr record) = 0;

private:
    void process(const Action& action) final {
        if (!api.getSession().email.empty())
            return finish(action, Error::Forbidden);
        NodePtr record = api.getCloud().getCloudRoot();
        if (!record || record->getType() != NodeType::Record)
            return finish(action, Error::NotFound);
        processDraft(action, std::move(record));
    }
};

class SetRecordInfoAction final : public DraftProcessor {
public:
    using DraftProcessor::DraftProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return !action->getName() || isValidNodeName(action->getNameString());
    }

    void processDraft(const Action& action, NodePtr record) override {
        const auto changed = std::make_shared<MutableNodeData>(*record);
        const auto take = [&](void (MutableNodeData::*set)(OptionalText), std::string text) {
            if (!text.empty())
                std::invoke(set, *changed, std::move(text));
        };
        take(&MutableNodeData::setContactInfo, action->getEmailString());
        take(&MutableNodeData::setSubject, action->getNameString());
        take(&MutableNodeData::setRecordMessage, action->getTextString());
        take(&MutableNodeData::setRecordTarget, action->getLastNameString());

        if (const std::string text = action->getLinkString(); !text.empty()) {
            const auto replyTo = LinkText::parse(text, {LinkForm::Inbox});
            if (!replyTo || replyTo->key.empty())
                return finish(action, Error::WrongParameters);
            changed->setPublicHandle(replyTo->identifier);
            changed->setInboxKey(replyTo->key);
        }
        action->setNumber(toNumber(NodeType::Record));
        action->setNodeHandle(record->getHandle());
        // The account key of this session is the public key of the recipient.
        api.getCloud().encryptPublicNode(changed, api.getSession().accountKey, {},
                                         step(&SetRecordInfoAction::save, action, changed));
    }

    void save(const Action& action, NodePtr changed, EncryptedNodePtr encrypted) {
        if (!encrypted)
            return finish(action, Error::Cryptographic);
        action->setAttributes(encrypted->getEncryptedAttributes());
        action->setNode(std::move(changed));
        send<RenameNodeRequest>(action, api.getInstanceId());
    }
};

class UploadToRecordAction final : public DraftProcessor {
public:
    using DraftProcessor::DraftProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getName().has_value(); }

    void processDraft(const Action& action, NodePtr record) override {
        action->setParentHandle(record->getHandle());
        api.getFilesystem().stat(action->getNameString(), step(&UploadToRecordAction::handOver, action));
    }

    void handOver(const Action& action, std::optional<FileStatus> status) {
        if (!status)
            return finish(action, Error::InputOutput);
        if (status->kind != FileKind::File)
            return finish(action, Error::WrongParameters);
        action->setSize(status->size);
        action->setNumber(toNumber(NodeType::File));
        api.getTransferManager().processTransferAction(action, *this);
    }
};

class RemoveFromRecordAction final : public DraftProcessor {
public:
    using DraftProcessor::DraftProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getNodeHandle(); }

    void processDraft(const Action& action, NodePtr record) override {
        api.getCloud().getNodeById(action->getNodeHandle(),
                                   step(&RemoveFromRecordAction::wrapKey, action, std::move(record)));
    }

    void wrapKey(const Action& action, NodePtr record, NodePtr file) {
        if (!file)
            return finish(action, Error::NotFound);
        action->setNode(file);
        if (file->isRoot())
            return finish(action, Error::Forbidden);
        api.getCloud().encryptChildKey(file, record, step(&RemoveFromRecordAction::remove, action));
    }

    void remove(const Action& action, FilesystemId filesystem, OptionalBytes childKey) {
        if (!storeChildKey(action, filesystem, std::move(childKey)))
            return finish(action, Error::Cryptographic);
        send<DeleteNodeRequest>(action, api.getInstanceId());
    }
};

} // namespace

void addDraftActions(ActionProcessorDirectory& directory) {
    directory.add<SetRecordInfoAction>(ActionType::SetRecordInfo);
    directory.add<UploadToRecordAction>(ActionType::UploadToRecord);
    directory.add<RemoveFromRecordAction>(ActionType::RemoveFromRecord);
}

} // namespace corvane
