#include "crypto/node_attributes.h"

#include "corvane/log.h"
#include "crypto/crypto_scheme.h"
#include "data/mutable_node_data.h"
#include "protocol/node_attributes.h"

namespace corvane {
namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using ByteVector = flatbuffers::Vector<std::uint8_t>;

// Writing

Offset<flatbuffers::String> write(FlatBufferBuilder& builder, const OptionalText& text) {
    return text ? builder.CreateString(*text) : 0;
}

Offset<ByteVector> write(FlatBufferBuilder& builder, const OptionalBytes& bytes) {
    return bytes ? builder.CreateVector(*bytes) : 0;
}

/// Any of the union's tables, with its type byte.
struct Extended {
    Extended() = default;

    template <class Table>
    Extended(Offset<Table> table) : type(ExtendedAttributesTraits<Table>::enum_value), table(table.Union()) {}

    ExtendedAttributes type = ExtendedAttributes::NONE;
    Offset<void> table;
};

Extended writeExtended(FlatBufferBuilder& builder, const NodeData& node) {
    const auto status = static_cast<std::uint8_t>(node.getStatus());
    switch (node.getType()) {
    case NodeType::File: return CreateFileAttributes(builder, toNumber(node.getTag()));
    case NodeType::Folder: return CreateFolderAttributes(builder, toNumber(node.getTag()), node.isSynced());
    case NodeType::Backup:
        return CreateBackupAttributes(builder, node.getStartTime(), write(builder, node.getCronExpression()),
                                      write(builder, node.getLocalPath()), node.getMaxSnapshots(), status);
    case NodeType::Snapshot:
        return CreateSnapshotAttributes(
            builder, node.getStartTime(), write(builder, node.getCronExpression()),
            write(builder, node.getLocalPath()), status, node.getFolderCount(), node.getFileCount(),
            node.getTransferErrorCount(), node.getSize(), node.getFinishTime());
    case NodeType::Inbox: return CreateInboxAttributes(builder, write(builder, node.getInboxMessage()));
    case NodeType::Record:
        return CreateRecordAttributes(
            builder, write(builder, node.getContactInfo()), write(builder, node.getRecordTarget()),
            write(builder, node.getRecordMessage()), write(builder, node.getPublicHandle()),
            write(builder, node.getInboxKey()));
    case NodeType::Contact: return CreateContactAttributes(builder);
    case NodeType::Outbox: return CreateOutboxAttributes(builder, write(builder, node.getInboxKey()));
    case NodeType::SharedDrive: return CreateSharedDriveAttributes(builder, node.isArchived());
    default: return {};
    }
}

// Reading. An absent text, byte string or time leaves the node's alone; other scalars fall back to 0.

template <class Value>
using Setter = void (MutableNodeData::*)(Value);

void take(const flatbuffers::String* text, MutableNodeData& node, Setter<OptionalText> set) {
    if (text)
        (node.*set)(text->str());
}

void take(const ByteVector* bytes, MutableNodeData& node, Setter<OptionalBytes> set) {
    if (bytes)
        (node.*set)(Bytes(bytes->data(), bytes->data() + bytes->size()));
}

void take(std::int64_t time, MutableNodeData& node, Setter<std::int64_t> set) {
    if (time != 0)
        (node.*set)(time);
}

/// What backups and snapshots have in common.
template <class Table>
void readSchedule(const Table& table, MutableNodeData& node) {
    take(table.startTime(), node, &MutableNodeData::setStartTime);
    take(table.cronExpression(), node, &MutableNodeData::setCronExpression);
    take(table.localPath(), node, &MutableNodeData::setLocalPath);
    node.setStatus(table.status());
}

void readSnapshot(const SnapshotAttributes& snapshot, MutableNodeData& node) {
    readSchedule(snapshot, node);
    take(snapshot.finishTime(), node, &MutableNodeData::setFinishTime);
    node.setFolderCount(snapshot.folderCount());
    node.setFileCount(snapshot.fileCount());
    node.setTransferErrorCount(snapshot.transferErrorCount());
    node.setSize(snapshot.size());
}

void readRecord(const RecordAttributes& record, MutableNodeData& node) {
    take(record.contactInfo(), node, &MutableNodeData::setContactInfo);
    take(record.target(), node, &MutableNodeData::setRecordTarget);
    take(record.message(), node, &MutableNodeData::setRecordMessage);
    take(record.replyToInboxPubhandle(), node, &MutableNodeData::setPublicHandle);
    take(record.replyToInboxKey(), node, &MutableNodeData::setInboxKey);
}

void readExtended(const NodeAttributes& attributes, MutableNodeData& node) {
    if (const auto* file = attributes.extended_as_FileAttributes()) {
        node.setTag(NodeTag{file->tag()});
    } else if (const auto* folder = attributes.extended_as_FolderAttributes()) {
        node.setTag(NodeTag{folder->tag()});
        node.setSynced(folder->synced());
    } else if (const auto* backup = attributes.extended_as_BackupAttributes()) {
        readSchedule(*backup, node);
        node.setMaxSnapshots(backup->maxSnapshots());
    } else if (const auto* snapshot = attributes.extended_as_SnapshotAttributes()) {
        readSnapshot(*snapshot, node);
    } else if (const auto* inbox = attributes.extended_as_InboxAttributes()) {
        take(inbox->message(), node, &MutableNodeData::setInboxMessage);
    } else if (const auto* record = attributes.extended_as_RecordAttributes()) {
        readRecord(*record, node);
    } else if (const auto* outbox = attributes.extended_as_OutboxAttributes()) {
        take(outbox->inboxKey(), node, &MutableNodeData::setInboxKey);
    } else if (const auto* drive = attributes.extended_as_SharedDriveAttributes()) {
        node.setArchived(drive->archived());
    }
}

} // namespace

Bytes writeNodeAttributes(const NodeData& node) {
    FlatBufferBuilder builder;
    const auto name = builder.CreateString(node.getName());
    const auto sparseHash = write(builder, node.getSparseHash());
    const auto fullHash = write(builder, node.getFullHash());
    const Extended extended = writeExtended(builder, node);
    builder.Finish(CreateNodeAttributes(builder, name, sparseHash, fullHash, node.getModificationTime(),
                                        extended.type, extended.table));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A vector's memory is aligned for every scalar, so it is read in place.
bool readNodeAttributes(const OptionalBytes& buffer, MutableNodeData& node) {
    if (!buffer) {
        LOG_ERROR("Unable to decrypt node attributes");
        return false;
    }
    if (!flatbuffers::Verifier(buffer->data(), buffer->size()).VerifyBuffer<NodeAttributes>(nullptr)) {
        LOG_ERROR("Invalid flatbuffer node attributes");
        return false;
    }

    const NodeAttributes& attributes = *flatbuffers::GetRoot<NodeAttributes>(buffer->data());
    if (!attributes.name())
        LOG_WARN("Missing node name");
    take(attributes.name(), node, &MutableNodeData::setName);
    take(attributes.modificationTime(), node, &MutableNodeData::setModificationTime);
    take(attributes.sparseHash(), node, &MutableNodeData::setSparseHash);
    take(attributes.fullHash(), node, &MutableNodeData::setFullHash);
    readExtended(attributes, node);
    return true;
}

OptionalBytes CryptoScheme::encryptAttributes(const NodeData& node, ByteView key) const {
    auto blob = encryptBlob(writeNodeAttributes(node), key);
    if (!blob)
        LOG_ERROR("Unable to encrypt node attributes");
    return blob;
}

bool CryptoScheme::decryptAttributes(ByteView blob, MutableNodeData& node) const {
    return readNodeAttributes(decryptBlob(blob, node.getKey() ? *node.getKey() : ByteView()), node);
}

} // namespace corvane
