#include "request/secret_requests.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_manager.h"
#include "request/received_nodes.h"

namespace corvane {
namespace {

using RequestPtr = std::shared_ptr<Request>;

void nameSpace(ApiManager& api, const RequestPtr& request, const Action& action) {
    const NodePtr space = api.getCloud().getOpenSecret(action->getNodeHandle());
    if (!space)
        return request->fail(Error::NotFound);
    const auto named = std::make_shared<MutableNodeData>(*space);
    if (action->getName())
        named->setName(action->getName());
    action->setNode(named);
    api.getCloud().updateNode(named, [request](MutableNodePtr) { request->notifyFinished(); });
}

/// Nothing unless the key is the right one. A wrong recovery key must be caught here: the next step of a
/// recovery would store it in place of the real one.
OptionalBytes findKey(ApiManager& api, const MutableActionData& action, const FilesystemMessage& filesystem) {
    const CryptoScheme& scheme = *api.getCryptoManager().getScheme(SchemeId::Default);
    auto key = action.getPasswordKey()
                   ? scheme.decryptKey(toView(filesystem.nodekey()), *action.getPasswordKey())
                   : action.getExtraData();
    return key && scheme.decryptKey(toView(filesystem.filesystemKey()), *key) ? key : std::nullopt;
}

/// Brings a space into the cloud model. The request keeps the messages alive.
void enterSpace(ApiManager& api, const RequestPtr& request, const Action& action,
                const FilesystemMessage* filesystem, const NodeMessages* nodes) {
    auto key = filesystem ? findKey(api, *action, *filesystem) : std::nullopt;
    if (!key)
        return request->fail(Error::Cryptographic);
    action->setNodeHandle(filesystemRootHandle(filesystem->handle()));

    const auto name = [&api, request, action](NodeListPtr) { nameSpace(api, request, action); };
    const auto storeNodes = [&api, nodes, name](bool) {
        storeReceivedNodes(api, nodes, Replaces::InMemory, name);
    };
    api.getCloud().addFilesystemUsingNodeKey(parseFilesystemMessage(*filesystem), std::move(*key),
                                             storeNodes);
}

} // namespace

NewSecretRequest::NewSecretRequest(const Action& action, const EncryptedNodePtr& space)
    : ServiceRequest(action) {
    Message message;
    message.auth = action->getAuth().value();
    message.secretKey = action->getPrivateKey().value();
    message.node = buildNodeMessage(*space);
    setMessage(message);
}

void NewSecretRequest::apply(ApiManager& api, const Response& response) {
    enterSpace(api, shared_from_this(), action, response.filesystem(), response.nodes());
}

OpenSecretRequest::OpenSecretRequest(const Action& action)
    : ServiceRequest(action, {.auth = action->getAuth().value_or(Bytes{}), .node = action->getNodeHandle()}) {
}

void OpenSecretRequest::apply(ApiManager& api, const Response& response) {
    enterSpace(api, shared_from_this(), action, response.filesystem(), response.nodes());
}

UpdateSecretRequest::UpdateSecretRequest(const Action& action)
    : ServiceRequest(action, {.node = action->getNodeHandle(),
                              .newAuth = action->getAuth().value(),
                              .newSecretKey = action->getPrivateKey().value()}) {}

void UpdateSecretRequest::apply(ApiManager& api, const Response&) {
    // The password has changed even if the space was closed in the meantime.
    if (api.getCloud().getOpenSecret(action->getNodeHandle()))
        nameSpace(api, shared_from_this(), action);
    else
        notifyFinished();
}

} // namespace corvane
