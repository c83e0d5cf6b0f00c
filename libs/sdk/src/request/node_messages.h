#pragma once

#include "cloud/cloud_types.h"
#include "protocol/node_tables.h"

// Between the node tables of the wire and the records of the cloud model.
namespace corvane {

using NodeMessages = flatbuffers::Vector<flatbuffers::Offset<NodeMessage>>;
using FilesystemMessages = flatbuffers::Vector<flatbuffers::Offset<FilesystemMessage>>;

EncryptedNodePtr parseNodeMessage(const NodeMessage& message);
FilesystemPtr parseFilesystemMessage(const FilesystemMessage& message);

/// Both give an empty list for an absent vector.
EncryptedNodeListPtr getEncryptedNodes(const NodeMessages* messages);
FilesystemListPtr parseFilesystemMessages(const FilesystemMessages* messages);

/// Takes only what may leave the client: never the plain key, name or hashes. A token replaces the handle.
std::unique_ptr<NodeMessageT> buildNodeMessage(const EncryptedNodeData& node);
std::vector<std::unique_ptr<NodeMessageT>> buildNodeMessages(const EncryptedNodeList& nodes);

} // namespace corvane
