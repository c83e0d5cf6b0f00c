#include "cloud/node_decryptor.h"

#include "cloud/encrypted_node_data.h"
#include "cloud/filesystem_data.h"
#include "corvane/log.h"
#include "crypto/crypto_manager.h"

namespace corvane {
namespace {

/// Roots, secret spaces and shared drives have lower types, and may come without attributes.
constexpr NodeType firstTypeWithAttributes{10};

/// The folder, record or share that a link opens.
bool isLinkRoot(const NodeData& node) {
    return node.isRoot() && node.getType() > NodeType::SharedDrive;
}

} // namespace

bool isRecordInBox(const NodeData& node, const NodeData* parent) {
    return node.getType() == NodeType::Record && parent &&
           (parent->getType() == NodeType::Inbox || parent->getType() == NodeType::Outbox);
}

bool NodeDecryptor::decrypt(EncryptedNodeData& node, const NodeData* parent) const {
    const auto* scheme = crypto.getScheme(node.getCrypto());
    auto key = scheme ? findKey(*scheme, node, parent) : std::nullopt;
    if (!key)
        return true;
    node.setKey(std::move(key));
    if (!decryptAttributes(node.getCrypto(), node.getEncryptedAttributes(), node)) {
        LOG_ERROR("[cloud] Invalid node attributes");
        return true;
    }
    return deriveFields(node, parent);
}

OptionalBytes NodeDecryptor::findKey(const CryptoScheme& scheme, const EncryptedNodeData& node,
                                     const NodeData* parent) const {
    if (isLinkRoot(node)) {
        LOG_DEBUG("Using received link root key");
        return keys->linkRootKey.empty() ? OptionalBytes{} : keys->linkRootKey;
    }
    if (node.getEncryptedChildKey().empty()) {
        LOG_ERROR("[cloud] Missing node key");
        return rescueKey(scheme, node);
    }
    LOG_TRACE("Decrypting node of type {} inside node of type {} inside filesystem of type {} with crypto {}",
              node.getType(), parent ? parent->getType() : NodeType::Unset,
              keys->getFilesystemType(node.getFilesystem()), node.getCrypto());
    if (const auto parentKey = getParentKey(node, parent); !parentKey.empty()) {
        const auto wrappingKey = scheme.deriveKey(keys->getFilesystemKey(node.getFilesystem()), parentKey);
        if (auto key = scheme.decryptKey(node.getEncryptedChildKey(), wrappingKey))
            return key;
    }
    LOG_ERROR("[cloud] Invalid node key from childKey");
    return rescueKey(scheme, node);
}

ByteView NodeDecryptor::getParentKey(const NodeData& node, const NodeData* parent) const {
    if (node.getCrypto() == SchemeId::Asymmetric)
        return keys->accountPrivateKey;
    if (parent)
        return parent->getKey() ? ByteView(*parent->getKey()) : ByteView();
    if (node.isSecretOrSharedDrive())
        return keys->getFilesystemNodeKey(node.getFilesystem());
    return keys->accountKey;
}

OptionalBytes NodeDecryptor::rescueKey(const CryptoScheme& scheme, const EncryptedNodeData& node) const {
    if (node.getEncryptedNodeKey().empty() || node.getCrypto() == SchemeId::Asymmetric ||
        keys->accountKey.empty())
        return std::nullopt;
    LOG_DEBUG("[cloud] Using the master key to rescue the node");
    return scheme.decryptKey(node.getEncryptedNodeKey(), keys->getMasterKey(node.getFilesystem()));
}

bool NodeDecryptor::decryptAttributes(uint8_t schemeId, ByteView attributes, MutableNodeData& node) const {
    if (attributes.empty()) {
        const bool optional = node.getType() < firstTypeWithAttributes;
        optional ? LOG_DEBUG("No attributes to decrypt for root node")
                 : LOG_ERROR("Node should have attributes");
        return optional;
    }
    const auto* scheme = crypto.getScheme(schemeId);
    return scheme && node.getKey() && scheme->decryptAttributes(attributes, node);
}

bool NodeDecryptor::deriveFields(EncryptedNodeData& node, const NodeData* parent) const {
    const auto filesystem = keys->findFilesystem(node.getFilesystem());
    const bool external = filesystem && filesystem->getTarget() != 0;

    switch (node.getType()) {
    case NodeType::File:
        if (parent && parent->getType() != NodeType::Record) {
            node.setExternal(external);
            checkFingerprint(node, filesystem.get());
        }
        break;
    case NodeType::Folder: node.setExternal(external); break;
    case NodeType::Backup: node.setDevice(parent ? parent->getName() : ""); break;
    case NodeType::Snapshot:
        node.setDevice(parent ? parent->getDeviceString() : "");
        node.setLocalPath(parent ? parent->getLocalPathString() : "");
        break;
    case NodeType::SharedDrive: {
        if (!filesystem)
            return false;
        node.setExternal(external);
        if (external)
            node.setExtraNumber(0);
        const auto owner = handleToText(filesystem->getSource());
        node.setExtraData(Bytes(owner.begin(), owner.end()));
        break;
    }
    default:
        if (isRecordInBox(node, parent))
            node.setExternal(parent->getType() == NodeType::Inbox);
    }
    return true;
}

void NodeDecryptor::checkFingerprint(const EncryptedNodeData& file, const FilesystemData* filesystem) const {
    const bool writtenByOthers = filesystem && (filesystem->getType() == NodeType::SharedDrive ||
                                                filesystem->getCrypto() == SchemeId::Asymmetric);
    if (file.getSize() == 0 || writtenByOthers)
        return;
    if (!file.getHash() || file.getFingerprint().empty())
        return LOG_ERROR("File node without fingerprint");
    if (keys->isLinkSession())
        return;
    const auto expected =
        crypto.getScheme(file.getCrypto())->hashFingerprint(*file.getHash(), keys->fingerprintKey);
    expected == file.getFingerprint() ? LOG_TRACE("Node fingerprint OK")
                                      : LOG_ERROR("Invalid node fingerprint");
}

void NodeDecryptor::decryptPublic(EncryptedNodeData& node, ByteView key) const {
    const auto* scheme = crypto.getScheme(node.getCrypto());
    auto nodeKey = scheme ? scheme->decryptKey(node.getEncryptedChildKey(), key) : std::nullopt;
    if (!nodeKey)
        return LOG_WARN("[cloud] Invalid node key");
    node.setKey(std::move(nodeKey));
    if (!decryptAttributes(node.getCrypto(), node.getEncryptedAttributes(), node))
        LOG_WARN("[cloud] Invalid node attributes");
}

} // namespace corvane
