#include "data/mutable_node_data.h"

#include "data/table.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

// The "status" column has the status in its low byte and the snapshot limit above it.
constexpr int maxSnapshotsShift = 8;

uint32_t packStatus(const MutableNodeData& node) {
    return static_cast<uint8_t>(node.getStatus()) | node.getMaxSnapshots() << maxSnapshotsShift;
}

void unpackStatus(MutableNodeData& node, uint32_t packed) {
    node.setStatus(static_cast<uint8_t>(packed));
    node.setMaxSnapshots(static_cast<uint16_t>(packed >> maxSnapshotsShift));
}

} // namespace

MutableNodeData::MutableNodeData(const NodeData& other) : NodeData(other) {
    depth = unknownDepth;
}

MutableNodeData::MutableNodeData(const MutableNodeData& other)
    : MutableNodeData(static_cast<const NodeData&>(other)) {}

template <class Value>
NodeData::Details* MutableNodeData::detailsFor(const Value& value) {
    if (!details && value)
        details = std::make_unique<Details>();
    return details.get();
}

void MutableNodeData::setFlags(uint32_t flags) {
    crypto = static_cast<uint8_t>(flags);
    shared = (flags & sharedFlag) != 0;
}

void MutableNodeData::setMetadata(OptionalBytes entries) {
    constexpr size_t mostEntries = std::numeric_limits<uint8_t>::max();
    if (entries)
        entries->resize(std::min(entries->size() / metadataEntrySize, mostEntries) * metadataEntrySize);
    metadata = std::move(entries);
}

void MutableNodeData::setStatus(uint8_t given) {
    if (type != NodeType::Backup && type != NodeType::Snapshot)
        status = given;
    else if (auto* target = detailsFor(given))
        (type == NodeType::Snapshot ? target->snapshot.status : target->backup.status) = given;
}

void MutableNodeData::setMessage(OptionalText given) {
    if (type == NodeType::Inbox)
        setInboxMessage(std::move(given));
    else if (type == NodeType::Record)
        setRecordMessage(std::move(given));
}

void MutableNodeData::setExtraData(OptionalBytes given) {
    if (auto* target = detailsFor(given))
        target->extraData = std::move(given);
}

void MutableNodeData::setPublicHandle(OptionalBytes given) {
    if (auto* target = detailsFor(given))
        target->publicHandle = std::move(given);
}

void MutableNodeData::setDevice(OptionalText given) {
    if (auto* target = detailsFor(given))
        target->backup.device = std::move(given);
}

void MutableNodeData::setStartTime(int64_t given) {
    if (auto* target = detailsFor(given))
        (type == NodeType::Snapshot ? target->snapshot.startTime : target->backup.startTime) = given;
}

void MutableNodeData::setCronExpression(OptionalText given) {
    if (auto* target = detailsFor(given))
        (type == NodeType::Snapshot ? target->snapshot.cronExpression : target->backup.cronExpression) =
            std::move(given);
}

void MutableNodeData::setLocalPath(OptionalText given) {
    if (auto* target = detailsFor(given))
        (type == NodeType::Snapshot ? target->snapshot.localPath : target->backup.localPath) =
            std::move(given);
}

void MutableNodeData::setMaxSnapshots(uint16_t given) {
    if (auto* target = detailsFor(given))
        target->backup.maxSnapshots = given;
}

void MutableNodeData::setFinishTime(int64_t given) {
    if (auto* target = detailsFor(given))
        target->snapshot.finishTime = given;
}

void MutableNodeData::setFolderCount(uint64_t given) {
    if (auto* target = detailsFor(given))
        target->snapshot.folderCount = given;
}

void MutableNodeData::setFileCount(uint64_t given) {
    if (auto* target = detailsFor(given))
        target->snapshot.fileCount = given;
}

void MutableNodeData::setTransferErrorCount(uint64_t given) {
    if (auto* target = detailsFor(given))
        target->snapshot.transferErrorCount = given;
}

void MutableNodeData::setInboxMessage(OptionalText given) {
    if (auto* target = detailsFor(given))
        target->inbox.message = std::move(given);
}

void MutableNodeData::setInboxKey(OptionalBytes given) {
    if (auto* target = detailsFor(given))
        target->inbox.key = std::move(given);
}

void MutableNodeData::setContactInfo(OptionalText given) {
    if (auto* target = detailsFor(given))
        target->record.contactInfo = std::move(given);
}

void MutableNodeData::setRecordTarget(OptionalText given) {
    if (auto* target = detailsFor(given))
        target->record.target = std::move(given);
}

void MutableNodeData::setRecordMessage(OptionalText given) {
    if (auto* target = detailsFor(given))
        target->record.message = std::move(given);
}

template <>
const Table<MutableNodeData>& TableRow<MutableNodeData>::getTable() {
    using Row = MutableNodeData;
    static const Table<Row> table{
        "nodes",
        {Row::parentColumn, Row::sparseHashColumn, Row::fullHashColumn},
        Bind<&Row::getHandle, &Row::setHandle>{"id"},
        Bind<&Row::getType, &Row::setType>{"type"},
        Bind<&Row::getName, &Row::setName>{"name"},
        Bind<&Row::getKey, &Row::setKey>{"key"},
        Bind<&Row::getMetadata, &Row::setMetadata>{"metadata"},
        Bind<&Row::getSparseHash, &Row::setSparseHash>{"shash"},
        Bind<&Row::getFullHash, &Row::setFullHash>{"fhash"},
        Bind<&Row::getSize, &Row::setSize>{"size"},
        Bind<&Row::getParentHandle, &Row::setParentHandle>{"parent"},
        Bind<&Row::getFilesystem, &Row::setFilesystem>{"filesystem"},
        Bind<&Row::getCreationTime, &Row::setCreationTime>{"ctime"},
        Bind<&Row::getModificationTime, &Row::setModificationTime>{"mtime"},
        Bind<&Row::getFlags, &Row::setFlags>{"flags"},
        Bind<&Row::getDevice, &Row::setDevice>{"device"},
        Bind<&Row::getStartTime, &Row::setStartTime>{"stime"},
        Bind<&Row::getCronExpression, &Row::setCronExpression>{"cron"},
        Bind<&Row::getLocalPath, &Row::setLocalPath>{"lpath"},
        Bind<packStatus, unpackStatus>{"status"},
        Bind<&Row::getMessage, &Row::setMessage>{"message"},
        Bind<&Row::getContactInfo, &Row::setContactInfo>{"contact"},
        Bind<&Row::getSubject, &Row::setSubject>{"subject"},
        Bind<&Row::isFull, &Row::setFull>{"full"},
        Bind<&Row::getRecordTarget, &Row::setRecordTarget>{"inbox"},
        Bind<&Row::getInboxKey, &Row::setInboxKey>{"inboxKey"},
        Bind<&Row::getExtraNumber, &Row::setExtraNumber>{"extranumber"},
        Bind<&Row::getExtraData, &Row::setExtraData>{"extradata"},
        Bind<&Row::getFinishTime, &Row::setFinishTime>{"ftime"},
        Bind<&Row::getFolderCount, &Row::setFolderCount>{"nfolders"},
        Bind<&Row::getFileCount, &Row::setFileCount>{"nfiles"},
        Bind<&Row::getTransferErrorCount, &Row::setTransferErrorCount>{"ntrerror"},
        Bind<&Row::getDepth, &Row::setDepth>{"depth"},
        Bind<&Row::getCrypto, &Row::setCrypto>{"crypto"},
        Bind<&Row::isExternal, &Row::setExternal>{"external"},
        Bind<&Row::isSynced, &Row::setSynced>{"synced"},
        Bind<&Row::getTag, &Row::setTag>{"tag"},
        Bind<&Row::getPublicHandle, &Row::setPublicHandle>{"pubhandle"},
    };
    return table;
}
template class TableRow<MutableNodeData>;

} // namespace corvane
