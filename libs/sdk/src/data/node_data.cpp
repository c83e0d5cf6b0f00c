#include "corvane/node_data.h"

#include "crypto/base64.h"

#include <map>

namespace corvane {
namespace {

constexpr size_t metadataFlagOffset = 1;
constexpr size_t metadataHandleOffset = 2;

std::string encodeOrEmpty(const OptionalBytes& bytes) {
    return bytes ? Base64::encodeUrl(*bytes) : std::string();
}

std::string makeLink(std::string_view webUrl, std::string_view path, const Bytes& handle,
                     const OptionalBytes& key) {
    auto link = std::string(webUrl).append(path).append(Base64::encodeUrl(handle));
    if (key && !key->empty())
        link.append("#").append(Base64::encodeUrl(*key));
    return link;
}

} // namespace

NodeData::NodeData() = default;

NodeData::NodeData(const NodeData& other)
    : handle(other.handle),
      parent(other.parent),
      filesystem(other.filesystem),
      size(other.size),
      extraNumber(other.extraNumber),
      creationTime(other.creationTime),
      modificationTime(other.modificationTime),
      name(other.name),
      key(other.key),
      sparseHash(other.sparseHash),
      fullHash(other.fullHash),
      metadata(other.metadata),
      details(other.details ? std::make_unique<Details>(*other.details) : nullptr),
      type(other.type),
      crypto(other.crypto),
      depth(other.depth),
      status(other.status),
      tag(other.tag),
      shared(other.shared),
      full(other.full),
      synced(other.synced),
      external(other.external) {}

NodeData::~NodeData() = default;

bool NodeData::isRoot() const {
    if (type == NodeType::Folder || type == NodeType::Record || type == NodeType::Share)
        return parent == 0;
    return type >= NodeType::CloudRoot && type <= NodeType::SharedDrive;
}

const std::string& NodeData::getNameOfUnnamed() const {
    static const std::map<NodeType, std::string> names{
        {NodeType::CloudRoot, "Cloud Drive"},     {NodeType::BackupRoot, "Backups"},
        {NodeType::RubbishRoot, "Recycle Bin"},   {NodeType::RegisterRoot, "Electronic Register"},
        {NodeType::SharedRoot, "Shared Folders"}, {NodeType::ContactRoot, "Contacts"},
        {NodeType::File, "Unknown file name"},    {NodeType::Folder, "Unknown folder name"},
    };
    static const std::string invalid = "Invalid name";

    const auto found = names.find(type);
    return found != names.end() ? found->second : invalid;
}

std::string NodeData::getKeyBase64() const {
    return encodeOrEmpty(key);
}

std::string NodeData::getFullHashBase64() const {
    return encodeOrEmpty(fullHash);
}

ByteView NodeData::findMetadata(uint8_t kind) const {
    for (size_t offset = 0; offset < getMetadataSize(); offset += metadataEntrySize) {
        if ((*metadata)[offset] == kind)
            return ByteView(*metadata).subspan(offset, metadataEntrySize);
    }
    return {};
}

uint64_t NodeData::getMetadataHandle(uint8_t kind) const {
    const auto entry = findMetadata(kind);
    uint64_t item = 0;
    for (size_t end = entry.size(); end > metadataHandleOffset; --end)
        item = item << 8 | entry[end - 1];
    return item;
}

uint8_t NodeData::getMetadataFlag(uint8_t kind) const {
    const auto entry = findMetadata(kind);
    return entry.empty() ? 0 : entry[metadataFlagOffset];
}

std::string NodeData::getMetadataAccessBase64() const {
    if (getMetadataCount() == 0 || !key || key->empty())
        return {};
    Bytes access = *metadata;
    access.insert(access.begin(), getMetadataCount());
    access.push_back(crypto);
    access.insert(access.end(), key->begin(), key->end());
    return Base64::encodeUrl(access);
}

const NodeData::Details& NodeData::getDetails() const {
    static const Details blank;
    return details ? *details : blank;
}

const BackupInfo& NodeData::getBackupInfo() const {
    return getDetails().backup;
}

const SnapshotInfo& NodeData::getSnapshotInfo() const {
    return getDetails().snapshot;
}

const InboxInfo& NodeData::getInboxInfo() const {
    return getDetails().inbox;
}

const RecordInfo& NodeData::getRecordInfo() const {
    return getDetails().record;
}

const OptionalBytes& NodeData::getExtraData() const {
    return getDetails().extraData;
}

const OptionalBytes& NodeData::getPublicHandle() const {
    return getDetails().publicHandle;
}

uint64_t NodeData::getSharedDriveExtraDataValue() const {
    const auto& text = getExtraData();
    if (type != NodeType::SharedDrive || !text)
        return 0;
    return handleFromText(std::string(text->begin(), text->end()));
}

uint32_t NodeData::getStatus() const {
    switch (type) {
    case NodeType::Backup: return getBackupInfo().status;
    case NodeType::Snapshot: return getSnapshotInfo().status;
    case NodeType::Record: return static_cast<uint32_t>(extraNumber);
    default: return status;
    }
}

bool NodeData::isEnabled() const {
    return (getStatus() & toNumber(BackupStatus::Disabled)) == 0;
}

bool NodeData::isPending() const {
    return isEnabled() && (getStatus() & toNumber(BackupStatus::Pending)) != 0;
}

int64_t NodeData::getStartTime() const {
    return type == NodeType::Snapshot ? getSnapshotInfo().startTime : getBackupInfo().startTime;
}

const OptionalText& NodeData::getCronExpression() const {
    return type == NodeType::Snapshot ? getSnapshotInfo().cronExpression : getBackupInfo().cronExpression;
}

const OptionalText& NodeData::getLocalPath() const {
    return type == NodeType::Snapshot ? getSnapshotInfo().localPath : getBackupInfo().localPath;
}

const OptionalText& NodeData::getMessage() const {
    static const OptionalText absent;
    switch (type) {
    case NodeType::Inbox: return getInboxMessage();
    case NodeType::Record: return getRecordMessage();
    default: return absent;
    }
}

OptionalText NodeData::getOutboxInboxLink(std::string_view webUrl) const {
    if (type != NodeType::Outbox || !getExtraData())
        return {};
    return makeLink(webUrl, "/inbox/", *getExtraData(), getInboxKey());
}

OptionalText NodeData::getRecordLink(std::string_view webUrl) const {
    if (type != NodeType::Record || external || !getExtraData() || !key || key->empty())
        return {};
    return makeLink(webUrl, "/record/", *getExtraData(), key);
}

OptionalText NodeData::getInboxLink(std::string_view webUrl) const {
    if (type != NodeType::Record || !external || !getPublicHandle() || !getInboxKey())
        return {};
    return makeLink(webUrl, "/inbox/", *getPublicHandle(), getInboxKey());
}

} // namespace corvane
