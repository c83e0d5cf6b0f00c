#pragma once

#include "crypto/crypto_types.h"

namespace corvane {

class MutableNodeData;
class NodeData;

/// All that the service must not read of a node, as a `NodeAttributes` buffer, not yet encrypted.
Bytes writeNodeAttributes(const NodeData& node);

/// Sets the fields that the buffer holds. False, with the node unchanged, if it is no `NodeAttributes`.
bool readNodeAttributes(const Bytes& buffer, MutableNodeData& node);

} // namespace corvane
