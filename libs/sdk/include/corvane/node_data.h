#pragma once

#include "corvane/node_type.h"
#include "corvane/types.h"

namespace corvane {

struct BackupInfo {
    OptionalText device;
    int64_t startTime = 0;
    OptionalText cronExpression;
    OptionalText localPath;
    uint16_t maxSnapshots = 0;
    uint8_t status = 0;
};

struct SnapshotInfo {
    uint64_t folderCount = 0;
    uint64_t fileCount = 0;
    uint64_t transferErrorCount = 0;
    int64_t startTime = 0;
    int64_t finishTime = 0;
    OptionalText cronExpression;
    OptionalText localPath;
    uint8_t status = 0;
};

struct InboxInfo {
    OptionalText message;
    OptionalBytes key;
};

struct RecordInfo {
    OptionalText contactInfo;
    OptionalText target;
    OptionalText message;
};

/// One node of the remote tree, decrypted. Times are Unix seconds. What a getter refers to is valid until
/// the node changes.
class NodeData {
public:
    static constexpr uint8_t unknownDepth = 255;

    /// A metadata entry is a kind, a flag and a little-endian 64-bit handle.
    static constexpr size_t metadataEntrySize = 10;

    NodeData();
    NodeData(const NodeData& other);
    NodeData& operator=(const NodeData&) = delete;
    virtual ~NodeData();

    Handle getHandle() const { return handle; }
    Handle getParentHandle() const { return parent; }
    std::string getHandleBase64() const { return handleToTextOrEmpty(handle); }
    std::string getParentHandleBase64() const { return handleToTextOrEmpty(parent); }
    uint64_t getFilesystem() const { return filesystem; }

    NodeType getType() const { return type; }
    bool isFile() const { return type == NodeType::File; }
    bool isNotFile() const { return !isFile(); }
    bool isSecretOrSharedDrive() const { return type == NodeType::Secret || type == NodeType::SharedDrive; }

    /// A root, secret space or shared drive; or a folder, record or share without a parent.
    bool isRoot() const;

    /// The name, or for a node without one a fixed text that depends on its type.
    const std::string& getName() const { return name ? *name : getNameOfUnnamed(); }
    const std::string& getSubject() const { return getName(); }
    bool hasName() const { return name.has_value(); }

    uint64_t getSize() const { return size; }
    int64_t getCreationTime() const { return creationTime; }
    int64_t getModificationTime() const { return modificationTime; }
    uint8_t getDepth() const { return depth; }
    NodeTag getTag() const { return tag; }
    bool isShared() const { return shared; }
    bool isFull() const { return full; }
    bool isSynced() const { return synced; }
    bool isExternal() const { return external; }

    /// The crypto scheme in bits 0-7 and the shared flag in bit 8.
    uint32_t getFlags() const { return crypto | (shared ? sharedFlag : 0); }

    uint8_t getCrypto() const { return crypto; }
    const OptionalBytes& getKey() const { return key; }
    std::string getKeyBase64() const;

    const OptionalBytes& getSparseHash() const { return sparseHash; }
    const OptionalBytes& getFullHash() const { return fullHash; }
    const OptionalBytes& getHash() const { return sparseHash ? sparseHash : fullHash; }
    std::string getFullHashBase64() const;

    // Metadata items, such as thumbnails. A lookup takes the first entry of its kind, and gives 0 for none.
    const OptionalBytes& getMetadata() const { return metadata; }
    size_t getMetadataSize() const { return metadata ? metadata->size() : 0; }
    uint8_t getMetadataCount() const { return static_cast<uint8_t>(getMetadataSize() / metadataEntrySize); }
    bool hasMetadata(uint8_t kind) const { return !findMetadata(kind).empty(); }
    uint64_t getMetadataHandle(uint8_t kind) const;
    uint8_t getMetadataFlag(uint8_t kind) const;

    /// All that fetching a metadata item takes: count, entries, scheme and key. Empty if any is missing.
    std::string getMetadataAccessBase64() const;

    // What the service attaches to a node, with a meaning that depends on the type.
    uint64_t getExtraNumber() const { return extraNumber; }
    const OptionalBytes& getExtraData() const;
    const OptionalBytes& getPublicHandle() const;
    uint64_t getContactExtraNumber() const { return type == NodeType::Contact ? extraNumber : 0; }
    std::string getContactExtraNumberBase64() const { return handleToTextOrEmpty(getContactExtraNumber()); }
    uint64_t getSharedDriveExtraNumber() const { return type == NodeType::SharedDrive ? extraNumber : 0; }
    uint64_t getSharedDriveExtraDataValue() const;

    /// A `BackupStatus`, a `RecordStatus`, or the archived flag of a shared drive.
    uint32_t getStatus() const;
    RecordStatus getRecordStatus() const { return RecordStatus{getStatus()}; }
    bool isEnabled() const;
    bool isPending() const;
    bool isArchived() const { return type == NodeType::SharedDrive && status != 0; }

    // Blank for a node that has no such details.
    const BackupInfo& getBackupInfo() const;
    const SnapshotInfo& getSnapshotInfo() const;
    const InboxInfo& getInboxInfo() const;
    const RecordInfo& getRecordInfo() const;

    // Backups and snapshots.
    int64_t getStartTime() const;
    const OptionalText& getCronExpression() const;
    const OptionalText& getLocalPath() const;
    const OptionalText& getDevice() const { return getBackupInfo().device; }
    uint16_t getMaxSnapshots() const { return getBackupInfo().maxSnapshots; }
    int64_t getFinishTime() const { return getSnapshotInfo().finishTime; }
    uint64_t getFolderCount() const { return getSnapshotInfo().folderCount; }
    uint64_t getFileCount() const { return getSnapshotInfo().fileCount; }
    uint64_t getTransferErrorCount() const { return getSnapshotInfo().transferErrorCount; }

    /// The message of an inbox or a record; absent for other types.
    const OptionalText& getMessage() const;
    const OptionalText& getInboxMessage() const { return getInboxInfo().message; }

    /// The key of the inbox that an outbox delivers to, or that a record's reply goes to.
    const OptionalBytes& getInboxKey() const { return getInboxInfo().key; }
    const OptionalText& getContactInfo() const { return getRecordInfo().contactInfo; }
    const OptionalText& getRecordTarget() const { return getRecordInfo().target; }
    const OptionalText& getRecordMessage() const { return getRecordInfo().message; }

    // The same texts, empty where they are absent.
    std::string getDeviceString() const { return getDevice().value_or(""); }
    std::string getCronExpressionString() const { return getCronExpression().value_or(""); }
    std::string getLocalPathString() const { return getLocalPath().value_or(""); }
    std::string getMessageString() const { return getMessage().value_or(""); }
    std::string getInboxMessageString() const { return getInboxMessage().value_or(""); }
    std::string getContactInfoString() const { return getContactInfo().value_or(""); }
    std::string getRecordTargetString() const { return getRecordTarget().value_or(""); }
    std::string getRecordMessageString() const { return getRecordMessage().value_or(""); }

    /// The link of the inbox that an outbox delivers to. `webUrl` is the deployment's.
    OptionalText getOutboxInboxLink(std::string_view webUrl) const;

    /// The link of a record that is not external.
    OptionalText getRecordLink(std::string_view webUrl) const;

    /// The link of the inbox that replies to an external record go to.
    OptionalText getInboxLink(std::string_view webUrl) const;

private:
    friend class MutableNodeData;

    static constexpr uint32_t sharedFlag = 1U << 8;

    /// What files and folders, which are nearly all nodes, do without.
    struct Details {
        BackupInfo backup;
        SnapshotInfo snapshot;
        InboxInfo inbox;
        RecordInfo record;
        OptionalBytes extraData;
        OptionalBytes publicHandle;
    };

    const Details& getDetails() const;
    const std::string& getNameOfUnnamed() const;
    ByteView findMetadata(uint8_t kind) const;

    Handle handle = 0;
    Handle parent = 0;
    uint64_t filesystem = 0;
    uint64_t size = 0;
    uint64_t extraNumber = 0;
    int64_t creationTime = 0;
    int64_t modificationTime = 0;
    OptionalText name;
    OptionalBytes key;
    OptionalBytes sparseHash;
    OptionalBytes fullHash;
    OptionalBytes metadata;
    std::unique_ptr<Details> details;
    NodeType type = NodeType::Unset;
    uint8_t crypto = 0;
    uint8_t depth = unknownDepth;
    uint8_t status = 0;
    NodeTag tag = NodeTag::Unset;
    bool shared = false;
    bool full = false;
    bool synced = false;
    bool external = false;
};

} // namespace corvane
