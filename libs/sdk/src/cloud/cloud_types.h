#pragma once

#include "corvane/node_type.h"
#include "corvane/types.h"

#include <functional>
#include <unordered_map>

namespace corvane {

class EncryptedNodeData;
class FilesystemData;
class MutableAccountInfoData;
class MutableNodeData;

using MutableNodePtr = std::shared_ptr<MutableNodeData>;
using MutableNodeList = std::vector<MutableNodePtr>;
using NodesByHandle = std::unordered_map<Handle, MutableNodePtr>;
using EncryptedNodePtr = std::shared_ptr<EncryptedNodeData>;
using EncryptedNodeList = std::vector<EncryptedNodePtr>;
using EncryptedNodeListPtr = std::shared_ptr<EncryptedNodeList>;
using FilesystemPtr = std::shared_ptr<FilesystemData>;
using FilesystemListPtr = SharedList<FilesystemData>;

using NodeFilter = std::function<bool(const NodeData&)>;

/// The current node of each name in one folder.
using NodesByName = std::unordered_map<std::string, NodePtr>;
using NodesByNamePtr = std::shared_ptr<NodesByName>;

/// A filesystem is the key domain of a subtree. Its id is made from the handle of the node that starts it.
using FilesystemId = uint64_t;

inline constexpr int filesystemIdShift = 15;

constexpr FilesystemId filesystemStartedBy(Handle node) {
    return node << filesystemIdShift;
}

constexpr Handle filesystemRootHandle(FilesystemId id) {
    return id >> filesystemIdShift;
}

} // namespace corvane
