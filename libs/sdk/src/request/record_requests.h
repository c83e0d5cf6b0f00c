#pragma once

#include "action/link_text.h"
#include "cloud/cloud_types.h"
#include "protocol/links.h"
#include "request/service_request.h"

namespace corvane {

/// Reads a delivered record by its link, past the cloud model and whatever the session. The record becomes
/// the action's node, its files the nodes, and the name of the account that received it the name.
class RecordInfoRequest final : public ServiceRequest<RecordInfoMessage, RecordInfoResponse> {
public:
    RecordInfoRequest(const Action& action, LinkText link);

private:
    void apply(ApiManager& api, const Response& response) override;
    void decryptFiles(ApiManager& api, NodePtr record, EncryptedNodeListPtr files, bool decrypted);
    void takeFiles(NodeListPtr files);

    const LinkText link;
};

/// Nothing unless the text is the link of a delivered record, with a whole handle and a key.
std::optional<LinkText> parseRecordLink(std::string_view text);

} // namespace corvane
