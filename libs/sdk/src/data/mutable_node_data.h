#pragma once

#include "corvane/node_data.h"
#include "data/table_row.h"

namespace corvane {

/// A node that can be changed, and a row of the table "nodes".
class MutableNodeData : public NodeData, public TableRow<MutableNodeData> {
public:
    // The columns that the cache is searched by.
    static constexpr int handleColumn = 0;
    static constexpr int sparseHashColumn = 5;
    static constexpr int fullHashColumn = 6;
    static constexpr int parentColumn = 8;

    MutableNodeData() = default;

    /// A deep copy that is yet to be placed in a tree: its depth is unknown.
    explicit MutableNodeData(const NodeData& other);
    MutableNodeData(const MutableNodeData& other);

    void setHandle(Handle given) { handle = given; }
    void setParentHandle(Handle given) { parent = given; }
    void setFilesystem(uint64_t given) { filesystem = given; }

    /// Set the type first: it decides where the status, the start time, the schedule, the local path and
    /// the message go.
    void setType(NodeType given) { type = given; }

    void setName(OptionalText given) { name = std::move(given); }
    void setSubject(OptionalText given) { setName(std::move(given)); }
    void setSize(uint64_t given) { size = given; }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setModificationTime(int64_t given) { modificationTime = given; }
    void setDepth(uint8_t given) { depth = given; }
    void setTag(NodeTag given) { tag = given; }
    void setShared(bool given) { shared = given; }
    void setFull(bool given) { full = given; }
    void setSynced(bool given) { synced = given; }
    void setExternal(bool given) { external = given; }
    void setFlags(uint32_t flags);

    void setCrypto(uint8_t given) { crypto = given; }
    void setKey(OptionalBytes given) { key = std::move(given); }
    void setSparseHash(OptionalBytes given) { sparseHash = std::move(given); }
    void setFullHash(OptionalBytes given) { fullHash = std::move(given); }

    /// Keeps whole entries only, and at most 255.
    void setMetadata(OptionalBytes entries);

    void setExtraNumber(uint64_t given) { extraNumber = given; }
    void setContactExtraNumber(uint64_t given) { setExtraNumber(given); }
    void setExtraData(OptionalBytes given);
    void setPublicHandle(OptionalBytes given);

    /// Has no effect on what a record reports: its status is its extra number.
    void setStatus(uint8_t given);
    void setArchived(bool archived) { status = archived; }

    void setDevice(OptionalText given);
    void setStartTime(int64_t given);
    void setCronExpression(OptionalText given);
    void setLocalPath(OptionalText given);
    void setMaxSnapshots(uint16_t given);
    void setFinishTime(int64_t given);
    void setFolderCount(uint64_t given);
    void setFileCount(uint64_t given);
    void setTransferErrorCount(uint64_t given);

    /// Only inboxes and records have a message.
    void setMessage(OptionalText given);
    void setInboxMessage(OptionalText given);
    void setInboxKey(OptionalBytes given);
    void setContactInfo(OptionalText given);
    void setRecordTarget(OptionalText given);
    void setRecordMessage(OptionalText given);

private:
    /// The details to store `value` in; null if they do not exist and a blank value gives no reason to
    /// create them.
    template <class Value>
    Details* detailsFor(const Value& value);
};

using MutableNodePtr = std::shared_ptr<MutableNodeData>;

} // namespace corvane
