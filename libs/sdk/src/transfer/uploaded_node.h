#pragma once

#include "data/mutable_node_data.h"
#include "transfer/transfer_listener.h"

namespace corvane {

class FileSignature;

/// Names a node after the transfer's file, or the name that the transfer asks for, and places it where the
/// transfer goes.
void placeUploadedNode(MutableNodeData& node, const Transfer& transfer, int64_t modificationTime);

/// The new node of the transfer's file, for content sent under `key` and described by `signature`.
NodeListPtr newUploadedNode(const Transfer& transfer, uint8_t crypto, const Bytes& key,
                            int64_t modificationTime, const FileSignature& signature);

} // namespace corvane
