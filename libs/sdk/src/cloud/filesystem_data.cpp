#include "cloud/filesystem_data.h"

#include <array>

namespace corvane {
namespace {

enum Column { Id, Type, Crypto, NodeKey, FilesystemKey, Source, Target, Permissions, CreationTime };

DatabaseRecord::Blob blobOf(const Bytes& key) {
    return key.empty() ? DatabaseRecord::Blob{} : key;
}

} // namespace

std::span<const std::string_view> FilesystemData::getColumnNames() const {
    static constexpr std::string_view names[] = {
        "id", "type", "crypto", "nodekey", "filesystemkey", "source", "target", "permissions", "ctime"};
    return names;
}

std::span<const ColumnType> FilesystemData::getColumnTypes() const {
    using enum ColumnType;
    static constexpr std::array types{Integer, Integer, Integer, Blob,   Blob,
                                      Integer, Integer, Integer, Integer};
    return types;
}

int64_t FilesystemData::getInteger(int column) const {
    switch (column) {
    case Id: return static_cast<int64_t>(id);
    case Type: return toNumber(type);
    case Crypto: return crypto;
    case Source: return static_cast<int64_t>(source);
    case Target: return static_cast<int64_t>(target);
    case Permissions: return permissions;
    case CreationTime: return static_cast<int64_t>(creationTime);
    default: return 0;
    }
}

void FilesystemData::setInteger(int column, int64_t value) {
    switch (column) {
    case Id: return setId(static_cast<FilesystemId>(value));
    case Type: return setType(static_cast<NodeType>(value));
    case Crypto: return setCrypto(static_cast<uint8_t>(value));
    case Source: return setSource(static_cast<uint64_t>(value));
    case Target: return setTarget(static_cast<uint64_t>(value));
    case Permissions: return setPermissions(static_cast<int32_t>(value));
    case CreationTime: return setCreationTime(static_cast<uint64_t>(value));
    }
}

DatabaseRecord::Blob FilesystemData::getBlob(int column) const {
    switch (column) {
    case NodeKey: return blobOf(nodeKey);
    case FilesystemKey: return blobOf(filesystemKey);
    default: return {};
    }
}

void FilesystemData::setBlob(int column, Blob value) {
    switch (column) {
    case NodeKey: return setNodeKey(value.value_or(ByteView{}));
    case FilesystemKey: return setFilesystemKey(value.value_or(ByteView{}));
    }
}

} // namespace corvane
