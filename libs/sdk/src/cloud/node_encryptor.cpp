#include "cloud/node_encryptor.h"

#include "cloud/encrypted_node_data.h"
#include "corvane/log.h"
#include "crypto/crypto_manager.h"

namespace corvane {
namespace {

ByteView keyOf(const NodeData* node) {
    return node && node->getKey() ? ByteView(*node->getKey()) : ByteView();
}

std::nullptr_t fail(std::string_view reason) {
    LOG_ERROR("{}", reason);
    return nullptr;
}

} // namespace

EncryptedNodePtr NodeEncryptor::encrypt(const NodeData& node, const NodeData* parent, Options options) const {
    const bool standsAlone = keys->isLinkSession() ? node.isRoot() : node.isSecretOrSharedDrive();
    if (!parent && !standsAlone)
        return fail("Unable to find parent node");
    return keys->isLinkSession() ? encryptForLink(node, parent) : encryptForAccount(node, parent, options);
}

EncryptedNodeListPtr NodeEncryptor::encryptList(const NodeList& nodes,
                                                const NodesByHandle& knownParents) const {
    auto results = std::make_shared<EncryptedNodeList>();
    results->reserve(nodes.size());
    NodesByHandle earlier;
    const bool renewKeys = !nodes.empty() && !nodes.front()->getKey();

    for (const auto& node : nodes) {
        const bool parentInList = earlier.contains(node->getParentHandle());
        const auto& parents = parentInList ? earlier : knownParents;
        const auto parent = parents.find(node->getParentHandle());
        auto encrypted = encrypt(*node, parent == parents.end() ? nullptr : parent->second.get(),
                                 {.renewKey = renewKeys, .parentGiven = parentInList});
        if (!encrypted)
            return fail("Unable to encrypt node list");
        if (node->getHandle() != 0)
            earlier.try_emplace(node->getHandle(), encrypted);
        results->push_back(std::move(encrypted));
    }
    return results;
}

EncryptedNodePtr NodeEncryptor::encryptForAccount(const NodeData& node, const NodeData* parent,
                                                  Options options) const {
    auto encrypted = encryptAttributes(node, options.renewKey);
    if (!encrypted)
        return nullptr;
    encrypted->setExtraNumber(node.getExtraNumber());
    encrypted->setExtraData(node.getExtraData());
    encrypted->setPublicHandle(node.getPublicHandle());

    const auto filesystem = filesystemOf(node, parent);
    const auto fingerprintDomain = options.parentGiven ? filesystem : filesystemOf(node, nullptr);
    if (!addFingerprint(*encrypted, node,
                        keys->getFilesystemType(fingerprintDomain) == NodeType::SharedDrive))
        return nullptr;

    const auto nodeKey = wrapKey(*encrypted, keys->getMasterKey(filesystem));
    if (!nodeKey)
        return fail("Unable to encrypt node key");
    encrypted->setEncryptedNodeKey(*nodeKey);
    if (node.isRoot())
        return encrypted;

    const auto childKey = encryptChildKey(*encrypted, parent);
    if (!childKey.wrapped)
        return fail("Unable to encrypt child key");
    encrypted->setFilesystem(childKey.filesystem);
    encrypted->setEncryptedChildKey(*childKey.wrapped);
    return encrypted;
}

EncryptedNodePtr NodeEncryptor::encryptForLink(const NodeData& node, const NodeData* parent) const {
    const auto filesystem = filesystemOf(node, parent);
    auto encrypted =
        encryptPublic(node, parent ? keyOf(parent) : keys->getMasterKey(filesystem),
                      keys->hasOwnMasterKey(filesystem) ? keys->getFilesystemKey(filesystem) : ByteView());
    if (encrypted)
        encrypted->setFilesystem(filesystem);
    return encrypted;
}

EncryptedNodePtr NodeEncryptor::encryptPublic(const NodeData& node, ByteView parentKey,
                                              ByteView filesystemKey) const {
    LOG_DEBUG("Encrypting node for public link");
    auto encrypted = encryptAttributes(node, false);
    if (!encrypted)
        return nullptr;
    const auto childKey = wrapKey(*encrypted, parentKey, filesystemKey);
    if (!childKey)
        return fail("Unable to encrypt child key");
    encrypted->setEncryptedChildKey(*childKey);
    return encrypted;
}

/// Gives what every sending form has: the plain fields, the plain key, and the attributes under that key.
EncryptedNodePtr NodeEncryptor::encryptAttributes(const NodeData& node, bool renewKey) const {
    const auto* scheme = crypto.getScheme(node.getCrypto());
    if (!scheme)
        return fail("Unable to encrypt node attributes");
    auto key = node.getKey() && (node.isFile() || !renewKey) ? *node.getKey() : scheme->generateKey();
    const auto attributes = scheme->encryptAttributes(node, key);
    if (!attributes)
        return fail("Unable to encrypt node attributes");

    auto encrypted = std::make_shared<EncryptedNodeData>();
    encrypted->setHandle(node.getHandle());
    encrypted->setParentHandle(node.getParentHandle());
    encrypted->setType(node.getType());
    encrypted->setCrypto(node.getCrypto());
    encrypted->setSize(node.getSize());
    encrypted->setCreationTime(node.getCreationTime());
    encrypted->setKey(std::move(key));
    encrypted->setEncryptedAttributes(*attributes);
    return encrypted;
}

bool NodeEncryptor::addFingerprint(EncryptedNodeData& encrypted, const NodeData& node,
                                   bool inSharedDrive) const {
    if (!node.getHash()) {
        const bool needsOne = node.isFile() && node.getSize() != 0;
        if (needsOne)
            LOG_ERROR("File node without fingerprint");
        return !needsOne;
    }
    if (inSharedDrive)
        return true;
    const auto fingerprint = crypto.hashFingerprint(node.getCrypto(), *node.getHash(), keys->fingerprintKey);
    if (!fingerprint) {
        LOG_ERROR("Unable to hash node fingerprint");
        return false;
    }
    encrypted.setFingerprint(*fingerprint);
    return true;
}

NodeEncryptor::ChildKey NodeEncryptor::encryptChildKey(const NodeData& node, const NodeData* parent) const {
    const auto filesystem = filesystemOf(node, parent);
    LOG_DEBUG("Encrypting child key for node of type {} ParentType: {} FSType: {} FSID: {}", node.getType(),
              parent ? parent->getType() : NodeType::Unset, keys->getFilesystemType(filesystem), filesystem);
    return {filesystem, wrapKey(node, keyOf(parent), keys->getFilesystemKey(filesystem))};
}

OptionalBytes NodeEncryptor::wrapKey(const NodeData& node, ByteView parentKey, ByteView filesystemKey) const {
    const auto* scheme = crypto.getScheme(node.getCrypto());
    if (!scheme || !node.getKey() || parentKey.empty())
        return std::nullopt;
    return scheme->encryptKey(*node.getKey(), scheme->deriveKey(filesystemKey, parentKey));
}

EncryptedNodePtr NodeEncryptor::createRoot(ByteView key, NodeType type, uint8_t schemeId) const {
    const auto* scheme = crypto.getScheme(schemeId);
    if (!scheme || key.empty())
        return nullptr;
    const auto nodeKey = scheme->generateKey();
    const auto filesystemKey = scheme->generateKey();
    const auto wrappedNodeKey = scheme->encryptKey(nodeKey, key);
    const auto childKey = scheme->encryptKey(nodeKey, scheme->deriveKey(filesystemKey, key));
    const auto wrappedFilesystemKey = scheme->encryptKey(filesystemKey, key);
    if (!wrappedNodeKey || !childKey || !wrappedFilesystemKey)
        return nullptr;

    auto root = std::make_shared<EncryptedNodeData>();
    root->setType(type);
    root->setCrypto(schemeId);
    root->setEncryptedNodeKey(*wrappedNodeKey);
    root->setEncryptedChildKey(*childKey);
    root->setEncryptedAttributes(*wrappedFilesystemKey);
    return root;
}

EncryptedNodeListPtr NodeEncryptor::createAccountRoots(ByteView key, uint8_t schemeId) const {
    using enum NodeType;
    auto roots = std::make_shared<EncryptedNodeList>();
    for (const auto type : {CloudRoot, BackupRoot, RubbishRoot, RegisterRoot, SharedRoot, ContactRoot}) {
        if (!roots->emplace_back(createRoot(key, type, schemeId)))
            return fail("Unable to create root node");
    }
    return roots;
}

} // namespace corvane
