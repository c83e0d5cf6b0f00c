#include "request/node_messages.h"

#include "cloud/encrypted_node_data.h"
#include "cloud/filesystem_data.h"
#include "request/service_request.h"

#include <algorithm>

namespace corvane {

EncryptedNodePtr parseNodeMessage(const NodeMessage& message) {
    auto node = std::make_shared<EncryptedNodeData>();
    node->setType(NodeType{message.type()});
    node->setHandle(message.handle());
    node->setParentHandle(message.parent());
    node->setFilesystem(message.filesystem());
    node->setCrypto(message.crypto());
    node->setShared(message.shared());
    node->setFull(message.full());
    node->setCreationTime(message.ctime());
    node->setSize(message.size());
    node->setExtraNumber(message.extraNumber());
    if (message.extraData())
        node->setExtraData(toBytes(message.extraData()));
    if (message.pubhandle())
        node->setPublicHandle(toBytes(message.pubhandle()));
    if (message.metadata())
        node->setMetadata(toBytes(message.metadata()));
    node->setFingerprint(toView(message.fingerprint()));
    node->setEncryptedAttributes(toView(message.attributes()));
    node->setEncryptedChildKey(toView(message.childkey()));
    node->setEncryptedNodeKey(toView(message.nodekey()));
    return node;
}

FilesystemPtr parseFilesystemMessage(const FilesystemMessage& message) {
    auto filesystem = std::make_shared<FilesystemData>();
    filesystem->setId(message.handle());
    filesystem->setType(NodeType{message.type()});
    filesystem->setCrypto(message.crypto());
    filesystem->setNodeKey(toView(message.nodekey()));
    filesystem->setFilesystemKey(toView(message.filesystemKey()));
    filesystem->setSource(message.source());
    filesystem->setTarget(message.target());
    filesystem->setPermissions(message.permissions());
    filesystem->setCreationTime(message.ctime());
    return filesystem;
}

EncryptedNodeListPtr getEncryptedNodes(const NodeMessages* messages) {
    auto nodes = std::make_shared<EncryptedNodeList>();
    if (!messages)
        return nodes;
    nodes->reserve(messages->size());
    for (const NodeMessage* message : *messages)
        nodes->push_back(parseNodeMessage(*message));
    LOG_DEBUG("Parsed {} nodes ({} files and {} folders)", nodes->size(),
              std::ranges::count_if(*nodes, &NodeData::isFile),
              std::ranges::count_if(*nodes, &NodeData::isNotFile));
    return nodes;
}

FilesystemListPtr parseFilesystemMessages(const FilesystemMessages* messages) {
    auto filesystems = std::make_shared<std::vector<FilesystemPtr>>();
    if (messages) {
        for (const FilesystemMessage* message : *messages)
            filesystems->push_back(parseFilesystemMessage(*message));
    }
    return filesystems;
}

std::unique_ptr<NodeMessageT> buildNodeMessage(const EncryptedNodeData& node) {
    auto message = std::make_unique<NodeMessageT>();
    message->token = node.getToken();
    message->handle = message->token.empty() ? node.getHandle() : 0;
    message->parent = node.getParentHandle();
    message->filesystem = node.getFilesystem();
    message->type = static_cast<int8_t>(node.getType());
    message->crypto = node.getCrypto();
    message->size = node.getSize();
    message->extraNumber = node.getExtraNumber();
    message->extraData = node.getExtraData().value_or(Bytes{});
    message->fingerprint = node.getFingerprint();
    message->attributes = node.getEncryptedAttributes();
    message->childkey = node.getEncryptedChildKey();
    message->nodekey = node.getEncryptedNodeKey();
    return message;
}

std::vector<std::unique_ptr<NodeMessageT>> buildNodeMessages(const EncryptedNodeList& nodes) {
    std::vector<std::unique_ptr<NodeMessageT>> messages;
    messages.reserve(nodes.size());
    for (const EncryptedNodePtr& node : nodes)
        messages.push_back(buildNodeMessage(*node));
    return messages;
}

} // namespace corvane
