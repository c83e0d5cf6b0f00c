#include "action/node_processor.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/crypto_types.h"
#include "request/node_requests.h"

namespace corvane {

void NodeProcessor::addNodes(const Action& action, NodeListPtr nodes) {
    if (!nodes)
        return finish(action, Error::Unknown);
    api.getCloud().encryptNodeList(std::move(nodes), step(&NodeProcessor::sendNodes, action));
}

void NodeProcessor::addNewNode(const Action& action, MutableNodePtr node) {
    node->setParentHandle(action->getParentHandle());
    node->setCrypto(api.getCloud().getCryptoScheme());
    const auto nodes = std::make_shared<NodeList>(1, std::move(node));
    action->setNodes(nodes);
    addNodes(action, nodes);
}

void NodeProcessor::sendNodes(const Action& action, EncryptedNodeListPtr nodes) {
    if (!nodes)
        return finish(action, Error::Cryptographic);
    api.sendRequest(std::make_shared<AddNodesRequest>(action, nodes, api.getInstanceId()),
                    step(&NodeProcessor::conclude, action));
}

void NodeProcessor::saveAttributes(const Action& action, MutableNodePtr changed) {
    // It would be given a new key that nobody else learns, and its attributes would be lost.
    if (!changed->getKey())
        return finish(action, Error::Cryptographic);
    // A record whose keys are yet to be rewritten: the two schemes differ only in how they wrap keys.
    if (changed->getCrypto() == SchemeId::Asymmetric)
        changed->setCrypto(SchemeId::Default);
    api.getCloud().encryptNode(changed, step(&NodeProcessor::sendAttributes, action, changed));
}

void NodeProcessor::sendAttributes(const Action& action, NodePtr changed, EncryptedNodePtr encrypted) {
    if (!encrypted)
        return finish(action, Error::Cryptographic);
    action->setNodeHandle(changed->getHandle());
    action->setAttributes(encrypted->getEncryptedAttributes());
    if (changed->getType() != NodeType::SharedDrive)
        action->setNumber(static_cast<int32_t>(changed->getExtraNumber()));
    action->setNode(std::move(changed));
    api.sendRequest(std::make_shared<RenameNodeRequest>(action, api.getInstanceId()),
                    step(&NodeProcessor::conclude, action));
}

void NodeProcessor::conclude(const Action& action) {
    if (!action->getError().isFailure())
        onSaved(action->getNode());
    finish(action);
}

void ExistingNodeProcessor::process(const Action& action) {
    api.getCloud().getNodeById(action->getNodeHandle(), step(&ExistingNodeProcessor::checkFound, action));
}

void ExistingNodeProcessor::checkFound(const Action& action, NodePtr node) {
    if (node)
        processNode(action, std::move(node));
    else
        finish(action, Error::NotFound);
}

} // namespace corvane
