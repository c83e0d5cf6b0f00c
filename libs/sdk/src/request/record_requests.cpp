#include "request/record_requests.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "request/node_messages.h"

namespace corvane {

RecordInfoRequest::RecordInfoRequest(const Action& action, LinkText given)
    : ServiceRequest(action, {.publicNode = given.identifier}), link(std::move(given)) {}

void RecordInfoRequest::apply(ApiManager& api, const Response& response) {
    const EncryptedNodeListPtr nodes = getEncryptedNodes(response.nodes());
    if (nodes->empty() || nodes->front()->getType() != NodeType::Record)
        return fail(Error::Unknown);
    action->setName(toText(response.target()));

    const EncryptedNodePtr record = nodes->front();
    nodes->erase(nodes->begin());
    record->setKey(link.key);
    record->setExtraData(link.identifier);
    api.getCloud().decryptAttributes(record->getCrypto(), record->getEncryptedAttributes(), record,
                                     step(&RecordInfoRequest::decryptFiles, std::ref(api), record, nodes));
}

void RecordInfoRequest::decryptFiles(ApiManager& api, NodePtr record, EncryptedNodeListPtr files,
                                     bool decrypted) {
    if (!decrypted)
        return fail(Error::Cryptographic);
    action->setNode(std::move(record));
    api.getCloud().decryptPublicNodeList(std::move(files), link.key, step(&RecordInfoRequest::takeFiles));
}

void RecordInfoRequest::takeFiles(NodeListPtr files) {
    if (!files)
        return fail(Error::Unknown);
    action->setNodes(std::move(files));
    notifyFinished();
}

std::optional<LinkText> parseRecordLink(std::string_view text) {
    constexpr std::size_t publicHandleSize = 16;
    auto link = LinkText::parse(text, {LinkForm::Record});
    return link && link->identifier.size() == publicHandleSize && !link->key.empty() ? link : std::nullopt;
}

} // namespace corvane
