#include "cloud/cloud_components.h"

#include "cloud/cipher_work.h"
#include "cloud/encrypted_node_data.h"
#include "cloud/node_decryptor.h"
#include "cloud/node_encryptor.h"

#include <unordered_set>

namespace corvane {
namespace {

/// For the crypto loop, while the caller goes on with its own.
NodePtr copyOf(const NodePtr& node) {
    return node ? std::make_shared<NodeData>(*node) : nullptr;
}

/// The parents that do not come earlier in the list.
std::vector<Handle> outsideParentsOf(const NodeList& nodes) {
    std::vector<Handle> parents;
    std::unordered_set<Handle> seen;
    for (const auto& node : nodes) {
        if (seen.insert(node->getParentHandle()).second)
            parents.push_back(node->getParentHandle());
        seen.insert(node->getHandle());
    }
    return parents;
}

} // namespace

template <class Cipher, class Work, class Done>
void Cloud::Components::runCipher(Work work, Done done, bool quick) {
    auto withCipher = [cipher = Cipher(crypto, keys.getRing()), work = std::move(work)] {
        return work(cipher);
    };
    runCipherWork(crypto, quick, std::move(withCipher), later(std::move(done)));
}

void Cloud::encryptNodeForParent(NodePtr node, NodePtr parent, bool renew, EncryptedNodeCallback done) {
    const NodeEncryptor::Options options{.renewKey = renew, .parentGiven = parent != nullptr};
    const auto encryptUnder = [this, node = copyOf(node), options,
                               done = std::move(done)](const NodePtr& found) {
        components->runCipher<NodeEncryptor>(
            [node, parent = copyOf(found), options](const auto& cipher) {
                return cipher.encrypt(*node, parent.get(), options);
            },
            done, isQuickToCipher(std::array{node}));
    };
    parent ? encryptUnder(parent) : components->finder.findNode(node->getParentHandle(), encryptUnder);
}

void Cloud::encryptNode(NodePtr node, EncryptedNodeCallback done) {
    encryptNodeForParent(std::move(node), nullptr, false, std::move(done));
}

void Cloud::encryptNodeList(NodeListPtr nodes, EncryptedNodeListCallback done) {
    auto copies = std::make_shared<NodeList>(*nodes);
    std::ranges::transform(*copies, copies->begin(), copyOf);
    components->finder.findNodes(outsideParentsOf(*copies),
                                 [this, copies, done = std::move(done)](NodesByHandle parents) {
                                     components->runCipher<NodeEncryptor>(
                                         [copies, parents = std::move(parents)](const auto& cipher) {
                                             return cipher.encryptList(*copies, parents);
                                         },
                                         done, isQuickToCipher(*copies));
                                 });
}

void Cloud::encryptChildKey(NodePtr node, NodePtr parent,
                            std::function<void(FilesystemId, OptionalBytes)> done) {
    const auto wrap = [node = copyOf(node), parent = copyOf(parent)](const auto& cipher) {
        return cipher.encryptChildKey(*node, parent.get());
    };
    const std::function unpack = [done = components->later(std::move(done))](NodeEncryptor::ChildKey key) {
        done(key.filesystem, std::move(key.wrapped));
    };
    components->runCipher<NodeEncryptor>(wrap, unpack);
}

void Cloud::encryptPublicNode(NodePtr node, Bytes parentKey, Bytes filesystemKey,
                              EncryptedNodeCallback done) {
    components->runCipher<NodeEncryptor>(
        [=, node = copyOf(node)](const auto& cipher) {
            return cipher.encryptPublic(*node, parentKey, filesystemKey);
        },
        std::move(done));
}

OptionalBytes Cloud::hashFingerprint(ByteView contentHash) const {
    return components->crypto.hashFingerprint(SchemeId::Default, contentHash,
                                              components->keys.getRing()->fingerprintKey);
}

void Cloud::newNode(Bytes key, NodeType type, EncryptedNodeCallback done) {
    components->runCipher<NodeEncryptor>(
        [=, scheme = getCryptoScheme()](const auto& cipher) { return cipher.createRoot(key, type, scheme); },
        std::move(done));
}

void Cloud::createRootNodeList(Bytes key, EncryptedNodeListCallback done) {
    components->runCipher<NodeEncryptor>(
        [=, scheme = getCryptoScheme()](const auto& cipher) {
            return cipher.createAccountRoots(key, scheme);
        },
        std::move(done));
}

void Cloud::decryptNode(EncryptedNodePtr node, NodePtr parent, MutableNodeCallback done) {
    const auto decrypt = [node, parent = copyOf(parent)](const auto& cipher) {
        return cipher.decrypt(*node, parent.get()) ? node : nullptr;
    };
    const std::function noteRecord = [this, inBox = isRecordInBox(*node, parent.get()),
                                      done = components->later(std::move(done))](MutableNodePtr decrypted) {
        if (inBox && decrypted->hasName())
            components->changes.noteRecord(copyOf(decrypted));
        done(std::move(decrypted));
    };
    components->runCipher<NodeDecryptor>(decrypt, noteRecord);
}

void Cloud::decryptAttributes(uint8_t scheme, Bytes attributes, MutableNodePtr node, FlagCallback done) {
    components->runCipher<NodeDecryptor>(
        [=](const auto& cipher) { return cipher.decryptAttributes(scheme, attributes, *node); },
        std::move(done));
}

void Cloud::decryptPublicNode(EncryptedNodePtr node, Bytes key, MutableNodeCallback done) {
    const auto decrypt = [node, key](const auto& cipher) {
        cipher.decryptPublic(*node, key);
        return node;
    };
    components->runCipher<NodeDecryptor>(decrypt, std::move(done));
}

void Cloud::decryptPublicNodeList(EncryptedNodeListPtr nodes, Bytes key, NodeListCallback done) {
    const auto decryptAll = [nodes = listOrEmpty(std::move(nodes)), key](const auto& cipher) {
        for (const auto& node : *nodes)
            cipher.decryptPublic(*node, key);
        return std::make_shared<NodeList>(nodes->begin(), nodes->end());
    };
    components->runCipher<NodeDecryptor>(decryptAll, std::move(done));
}

} // namespace corvane
