#include "transfer/uploaded_node.h"

#include "crypto/integrity.h"
#include "data/mutable_transfer_data.h"
#include "transfer/local_path.h"

namespace corvane {

void placeUploadedNode(MutableNodeData& node, const Transfer& transfer, int64_t modificationTime) {
    const std::string& name = transfer->getNodeName();
    node.setName(name.empty() ? std::string(baseNameOf(*transfer->getFile())) : name);
    node.setModificationTime(modificationTime);
    node.setParentHandle(transfer->getNodeHandle());
}

NodeListPtr newUploadedNode(const Transfer& transfer, uint8_t crypto, const Bytes& key,
                            int64_t modificationTime, const FileSignature& signature) {
    auto node = std::make_shared<MutableNodeData>();
    node->setType(NodeType::File);
    node->setSize(transfer->getSize());
    node->setKey(key);
    node->setCrypto(crypto);
    node->setFullHash(signature.getFullHash());
    node->setSparseHash(signature.getSparseHash());
    placeUploadedNode(*node, transfer, modificationTime);
    return std::make_shared<NodeList>(1, std::move(node));
}

} // namespace corvane
