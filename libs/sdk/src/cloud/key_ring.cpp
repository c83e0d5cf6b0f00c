#include "cloud/key_ring.h"

#include "cloud/filesystem_data.h"
#include "corvane/log.h"
#include "corvane/node_data.h"

namespace corvane {

std::shared_ptr<const FilesystemData> KeyRing::findFilesystem(FilesystemId id) const {
    const auto found = filesystems.find(id);
    return found == filesystems.end() ? nullptr : found->second;
}

NodeType KeyRing::getFilesystemType(FilesystemId id) const {
    const auto filesystem = findFilesystem(id);
    return filesystem ? filesystem->getType() : NodeType::Unset;
}

ByteView KeyRing::getFilesystemNodeKey(FilesystemId id) const {
    const auto filesystem = findFilesystem(id);
    return filesystem ? ByteView(filesystem->getNodeKey()) : ByteView();
}

ByteView KeyRing::getFilesystemKey(FilesystemId id) const {
    const auto filesystem = findFilesystem(id);
    return filesystem ? ByteView(filesystem->getFilesystemKey()) : ByteView();
}

bool KeyRing::hasOwnMasterKey(FilesystemId id) const {
    const auto type = getFilesystemType(id);
    return type == NodeType::Secret || type == NodeType::SharedDrive;
}

ByteView KeyRing::getMasterKey(FilesystemId id) const {
    return hasOwnMasterKey(id) ? getFilesystemNodeKey(id) : ByteView(accountKey);
}

FilesystemId filesystemOf(const NodeData& node, const NodeData* parent) {
    using enum NodeType;
    const auto type = node.getType();
    if (!parent || (type >= CloudRoot && type <= SharedDrive))
        return filesystemStartedBy(node.getHandle());
    if (type >= Device && type <= Outbox)
        return parent->getFilesystem();

    switch (parent->getType()) {
    case CloudRoot:
    case RubbishRoot:
    case Secret:
    case ContactRoot:
    case SharedDrive:
    case File:
    case Folder: return parent->getFilesystem();
    case Snapshot:
    case Record:
    case Share: return filesystemStartedBy(parent->getHandle());
    default: LOG_ERROR("Unexpected filesystem organization : {} -> {}", parent->getType(), type); return 0;
    }
}

} // namespace corvane
