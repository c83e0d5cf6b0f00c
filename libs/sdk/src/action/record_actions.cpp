#include "action/action_processor_directory.h"
#include "action/node_processor.h"
#include "action/operations.h"
#include "cloud/cloud.h"
#include "crypto/base64.h"
#include "crypto/crypto_types.h"
#include "data/mutable_node_data.h"
#include "request/node_requests.h"
#include "request/record_requests.h"

#include <algorithm>

// Records that have been delivered: reading, marking and filing them.
namespace corvane {
namespace {

class GetRecordInfoAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        auto link = parseRecordLink(action->getLinkString());
        if (!link)
            return finish(action, Error::WrongParameters);
        action->setText(Base64::encodeUrl(link->identifier));
        action->setPublicKey(link->identifier);
        action->setLinkKey(link->key);
        action->setNumber(toNumber(NodeType::Record));
        send<RecordInfoRequest>(action, std::move(*link));
    }
};

class GetRecordsAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        const auto list = RecordBox{action->getNumber()} == RecordBox::Sent ? &Cloud::getSentRecords
                                                                            : &Cloud::getReceivedRecords;
        (api.getCloud().*list)(step(&GetRecordsAction::answer, action), SortOrder{action->getNumber3()});
    }

    void answer(const Action& action, NodeListPtr records) {
        if (!records)
            return finish(action, Error::NotFound);
        action->setNodes(std::move(records));
        finish(action);
    }
};

class SetRecordStatusAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        const auto status = static_cast<RecordStatus>(action->getNumber());
        return action->getNodeHandle() && (status == RecordStatus::Unread || status == RecordStatus::Read);
    }

    void processNode(const Action& action, NodePtr record) override {
        if (record->getType() != NodeType::Record)
            return finish(action, Error::WrongParameters);
        send<RenameNodeRequest>(action, api.getInstanceId());
    }
};

/// Files a copy of a delivered record and its files, which outlasts whatever the recipient does with theirs.
/// The copy keeps the record's key and, as its extra data, the public handle: together they are the link.
class ManageSentRecordsAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    void processNode(const Action& action, NodePtr outbox) override {
        auto link = parseRecordLink(action->getLinkString());
        if (!link || outbox->getType() != NodeType::Outbox)
            return finish(action, Error::WrongParameters);
        action->setParentHandle(outbox->getHandle());
        api.getCloud().getChildren(
            outbox->getHandle(), step(&ManageSentRecordsAction::fetch, action, *link),
            [wanted = link->identifier](const NodeData& record) { return record.getExtraData() == wanted; },
            SortOrder::None);
    }

    void fetch(const Action& action, LinkText link, NodeListPtr filedBefore) {
        if (filedBefore && !filedBefore->empty())
            return finish(action, Error::AlreadyExists);
        api.sendRequest(std::make_shared<RecordInfoRequest>(action, std::move(link)),
                        step(&ManageSentRecordsAction::file, action));
    }

    void file(const Action& action) {
        if (action->getError().isFailure())
            return finish(action);
        const auto nodes = std::make_shared<NodeList>(*action->getNodes());
        if (!std::ranges::all_of(*nodes, &NodeData::hasName))
            return finish(action, Error::Cryptographic);

        const auto copy = std::make_shared<MutableNodeData>(*action->getNode());
        copy->setParentHandle(action->getParentHandle());
        copy->setCrypto(SchemeId::Default);
        copy->setExtraNumber(toNumber(RecordStatus::Read));
        nodes->insert(nodes->begin(), copy);
        addNodes(action, nodes);
    }
};

} // namespace

void addRecordActions(ActionProcessorDirectory& directory) {
    directory.add<GetRecordInfoAction>(ActionType::GetRecordInfo);
    directory.add<GetRecordsAction>(ActionType::GetRecords);
    directory.add<SetRecordStatusAction>(ActionType::SetRecordStatus);
    directory.add<ManageSentRecordsAction>(ActionType::ManageSentRecords);
}

} // namespace corvane
