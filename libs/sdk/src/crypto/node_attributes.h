#pragma once

#include "crypto/crypto_types.h"

namespace corvane {

class MutableNodeData;
class NodeData;

/// All that the service must not read of a node, as a `NodeAttributes` buffer, not yet encrypted.
Bytes writeNodeAttributes(const NodeData& node);

/// Sets the fields that a decrypted blob holds. False, with the node unchanged, if the decryption gave
/// nothing or no `NodeAttributes`.
bool readNodeAttributes(const OptionalBytes& buffer, MutableNodeData& node);

} // namespace corvane
