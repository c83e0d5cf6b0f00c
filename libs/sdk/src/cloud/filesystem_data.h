#pragma once

#include "cloud/cloud_types.h"
#include "database/database_record.h"

namespace corvane {

/// The keys of one subtree, and a row of the table "filesystem". The keys are wrapped as the service sends
/// them and plain once `Cloud` has entered the filesystem; an absent key is empty.
class FilesystemData : public DatabaseRecord {
public:
    FilesystemId getId() const { return id; }
    Handle getRootHandle() const { return filesystemRootHandle(id); }
    /// The type of the node that starts it.
    NodeType getType() const { return type; }
    uint8_t getCrypto() const { return crypto; }
    const Bytes& getNodeKey() const { return nodeKey; }
    const Bytes& getFilesystemKey() const { return filesystemKey; }
    uint64_t getSource() const { return source; }
    /// Not 0 if the filesystem is another account's.
    uint64_t getTarget() const { return target; }
    int32_t getPermissions() const { return permissions; }
    uint64_t getCreationTime() const { return creationTime; }

    void setId(FilesystemId value) { id = value; }
    void setType(NodeType value) { type = value; }
    void setCrypto(uint8_t value) { crypto = value; }
    void setNodeKey(ByteView value) { nodeKey.assign(value.begin(), value.end()); }
    void setFilesystemKey(ByteView value) { filesystemKey.assign(value.begin(), value.end()); }
    void setSource(uint64_t value) { source = value; }
    void setTarget(uint64_t value) { target = value; }
    void setPermissions(int32_t value) { permissions = value; }
    void setCreationTime(uint64_t value) { creationTime = value; }

    std::string_view getTableName() const override { return "filesystem"; }
    std::span<const std::string_view> getColumnNames() const override;
    std::span<const ColumnType> getColumnTypes() const override;
    int64_t getInteger(int column) const override;
    void setInteger(int column, int64_t value) override;
    Text getText(int) const override { return {}; }
    void setText(int, Text) override {}
    Blob getBlob(int column) const override;
    void setBlob(int column, Blob value) override;

private:
    FilesystemId id = 0;
    NodeType type = {};
    uint8_t crypto = 0;
    Bytes nodeKey;
    Bytes filesystemKey;
    uint64_t source = 0;
    uint64_t target = 0;
    int32_t permissions = 0;
    uint64_t creationTime = 0;
};

} // namespace corvane
