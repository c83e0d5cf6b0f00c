#include "request/storage_requests.h"

#include "cloud/cloud.h"
#include "data/mutable_node_data.h"

namespace corvane {
namespace {

constexpr uint8_t uploadVersion = 1;

DownloadMessageT makeDownloadMessage(const MutableActionData& action) {
    DownloadMessageT message{.session = action.getSessionString()};
    if (action.getNumber() == 0)
        message.privateNode = action.getNodeHandle();
    else
        message.publicNode = action.getPublicKey().value_or(Bytes{});
    return message;
}

} // namespace

UploadRequest::UploadRequest(const Action& action)
    : ServiceRequest(
          action,
          {.size = action->getSize(), .version = uploadVersion, .parent = action->getParentHandle()}) {}

void UploadRequest::read(const Response& response) {
    action->setText(toText(response.link()));
}

DownloadRequest::DownloadRequest(const Action& action)
    : ServiceRequest(action, makeDownloadMessage(*action)) {}

std::shared_ptr<MutableNodeData> DownloadRequest::nodeOfLink(const Action& action) {
    auto node = std::make_shared<MutableNodeData>();
    node->setType(NodeType{action->getNumber()});
    node->setSize(action->getSize());
    node->setKey(action->getLinkKey());
    node->setCrypto(static_cast<uint8_t>(action->getCrypto()));
    node->setMetadata(action->getMetadata());
    return node;
}

void DownloadRequest::read(const Response& response) {
    if (response.link())
        action->setText(toText(response.link()));
    // In a transfer the name is the local path, which is not for the service to choose.
    const bool onlyAsks =
        action->getType() == ActionType::GetInboxInfo || action->getType() == ActionType::GetLinkInfo;
    if (response.target() && onlyAsks)
        action->setName(toText(response.target()));
    if (response.metadata())
        action->setMetadata(toBytes(response.metadata()));
    if (response.publicKey())
        action->setPublicKey(toBytes(response.publicKey()));
    if (response.attributes())
        action->setAttributes(toBytes(response.attributes()));
    if (response.account())
        action->setAccountHandle(response.account());
    action->setSize(response.size());
    action->setCrypto(response.crypto());
    action->setNumber(response.type());
}

TransferMetadataRequest::TransferMetadataRequest(const Action& action)
    : ServiceRequest(action, {.metadata = action->getParentHandle(), .size = action->getSize()}) {}

void TransferMetadataRequest::read(const Response& response) {
    action->setText(toText(response.link()));
    if (action->getParentHandle())
        action->setSize(response.size());
}

AddMetadataRequest::AddMetadataRequest(const Action& action, uint64_t clientId)
    : NodeChangeRequest(action, {.clientId = clientId,
                                 .node = action->getNodeHandle(),
                                 .token = action->getEncryptedKey().value_or(Bytes{}),
                                 .type = static_cast<uint8_t>(action->getNumber())}) {}

void AddMetadataRequest::apply(ApiManager& api, const Response& response) {
    api.getCloud().changeNodeMetadata(response.node(), toBytes(response.metadata()),
                                      step(&AddMetadataRequest::report, std::ref(api)));
}

void AddMetadataRequest::report(ApiManager& api, MutableNodePtr node) {
    if (!node)
        return giveUp("Error updating node");
    announce(api, makeNodeEvent(EventType::MetadataAdded, node->getHandle(), node));
}

} // namespace corvane
