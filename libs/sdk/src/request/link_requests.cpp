#include "request/link_requests.h"

#include "action/operations.h"
#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "corvane/deployment.h"
#include "crypto/base64.h"
#include "crypto/crypto_manager.h"
#include "request/node_messages.h"

namespace corvane {
namespace {

std::optional<LinkText> linkOf(const Cloud& cloud, const NodeData& node, Bytes publicHandle) {
    const Bytes key = node.getKey().value_or(Bytes{});
    switch (node.getType()) {
    case NodeType::File: return LinkText{LinkForm::File, publicHandle, key};
    case NodeType::Share: return LinkText{LinkForm::Folder, publicHandle, key};
    case NodeType::Inbox: return LinkText{LinkForm::Inbox, publicHandle, key};
    case NodeType::Record: return LinkText{LinkForm::Record, publicHandle, key};
    case NodeType::RegisterRoot: return LinkText{LinkForm::Inbox, publicHandle, {}};
    case NodeType::SharedDrive:
        return LinkText{LinkForm::Drive, publicHandle, cloud.getFilesystemNodeKey(node.getFilesystem())};
    default: return std::nullopt;
    }
}

/// Gives the action the link of its node.
void storeLink(ApiManager& api, MutableActionData& action, Bytes publicHandle) {
    const auto link = linkOf(api.getCloud(), *action.getNode(), std::move(publicHandle));
    if (!link || link->identifier.empty())
        return action.setError(Error::Unknown);
    action.setText(Base64::encodeUrl(link->identifier));
    action.setLink(link->toText(api.getDeployment().webUrl));
}

/// A node shows whether it has a link.
void refreshNode(ApiManager& api, const NodeMessage* node, Cloud::MutableNodeCallback done) {
    if (node)
        api.getCloud().addNode(parseNodeMessage(*node), std::move(done), false);
    else
        done(nullptr);
}

/// With its key the service could read the record, so it gets it only when it is asked to mail the link.
Bytes keyToMail(const MutableActionData& action) {
    return action.getEmailString().empty() ? Bytes{} : action.getNode()->getKey().value_or(Bytes{});
}

} // namespace

CreateLinkRequest::CreateLinkRequest(const Action& action)
    : ServiceRequest(action, {.node = action->getNode()->getHandle(),
                              .accessLevel = static_cast<uint8_t>(action->getNumber3())}) {}

void CreateLinkRequest::apply(ApiManager& api, const Response& response) {
    storeLink(api, *action, toBytes(response.pubhandle()));
    refreshNode(api, response.node(), finishing());
}

DeleteLinkRequest::DeleteLinkRequest(const Action& action, Bytes publicHandle)
    : ServiceRequest(action, {.pubhandle = std::move(publicHandle)}) {}

void DeleteLinkRequest::apply(ApiManager& api, const Response& response) {
    refreshNode(api, response.node(), finishing());
}

LoginLinkRequest::LoginLinkRequest(const Action& action, LinkText given)
    : ServiceRequest(action, {.auth = given.identifier}), link(std::move(given)) {}

LoginLinkRequest::LoginLinkRequest(const Action& action, Bytes inbox, const EncryptedNodeData& record)
    : ServiceRequest(action, {.auth = inbox,
                              .crypto = record.getCrypto(),
                              .shareKey = record.getEncryptedChildKey(),
                              .attributes = record.getEncryptedAttributes()}),
      link{LinkForm::Inbox, std::move(inbox), record.getKey().value()} {}

void LoginLinkRequest::apply(ApiManager& api, const Response& response) {
    const auto node = std::make_shared<MutableNodeData>();
    node->setType(link.form == LinkForm::Inbox ? NodeType::Record : link.getNodeType());
    node->setKey(findNodeKey(api));
    if (!node->getKey())
        return fail(Error::Cryptographic);
    api.getCloud().decryptAttributes(response.crypto(), toBytes(response.attributes()), node,
                                     step(&LoginLinkRequest::leaveOldSession, std::ref(api), node));
}

/// The link of a drive carries the key of the whole drive, any other the key of its node.
OptionalBytes LoginLinkRequest::findNodeKey(ApiManager& api) const {
    if (link.form != LinkForm::Drive)
        return link.key;
    const Response& response = *getResponse();
    const CryptoManager& crypto = api.getCryptoManager();
    const CryptoScheme* scheme = crypto.getScheme(response.crypto());
    const auto filesystemKey =
        crypto.getScheme(SchemeId::Default)->decryptKey(toView(response.filesystemKey()), link.key);
    if (!scheme || !filesystemKey)
        return std::nullopt;
    return scheme->decryptKey(toView(response.shareKey()), scheme->deriveKey(*filesystemKey, link.key));
}

void LoginLinkRequest::leaveOldSession(ApiManager& api, NodePtr node, bool decrypted) {
    if (!decrypted)
        return fail(Error::Cryptographic);
    action->setName(node->getType() == NodeType::Record ? toText(getResponse()->target()) : node->getName());
    api.getSessionManager().reset(step(&LoginLinkRequest::startSession, std::ref(api)));
}

void LoginLinkRequest::startSession(ApiManager& api) {
    const Bytes session = toBytes(getResponse()->session());
    std::string text = Base64::encodeUrl(session);
    action->setSession(link.form == LinkForm::Inbox ? LinkText{LinkForm::NewRecord, session, link.key}.toText(
                                                          api.getDeployment().webUrl)
                                                    : text);
    // Without an account, the cloud model takes the account key for the key of a drive.
    Bytes accountKey = link.form == LinkForm::Drive ? link.key : toBytes(getResponse()->publicKey());
    api.getSessionManager().startLinkSession(std::move(text), std::move(accountKey), link.key, finishing());
}

LogoutLinkRequest::LogoutLinkRequest(const Action& action, uint64_t clientId)
    : ServiceRequest(action, {.clientId = clientId,
                              .delete_ = static_cast<uint8_t>(action->getNumber()),
                              .recipient = action->getEmailString(),
                              .key = keyToMail(*action)}) {}

void LogoutLinkRequest::apply(ApiManager& api, const Response& response) {
    if (action->getError().isSuccess() && LinkLogout{action->getNumber()} == LinkLogout::Deliver)
        storeLink(api, *action, toBytes(response.pubhandle()));
    api.getSessionManager().logout(finishing());
}

} // namespace corvane
