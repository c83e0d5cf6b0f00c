#include "zip/zip_records.h"

#include <algorithm>
#include <limits>

namespace corvane::zip {

namespace {

constexpr std::uint32_t localHeaderSignature = 0x04034B50;
constexpr std::uint32_t dataDescriptorSignature = 0x08074B50;
constexpr std::uint32_t directoryRecordSignature = 0x02014B50;
constexpr std::uint32_t zip64EndSignature = 0x06064B50;
constexpr std::uint32_t zip64LocatorSignature = 0x07064B50;
constexpr std::uint32_t endSignature = 0x06054B50;

constexpr std::uint16_t descriptorFlag = 1 << 3;
constexpr std::uint16_t utf8Flag = 1 << 11;
constexpr std::uint16_t deflateVersion = 20;
constexpr std::uint16_t zip64Version = 45;
constexpr std::uint16_t madeOnUnixVersion = 0x031E;
constexpr std::uint16_t zip64FieldId = 1;
constexpr std::uint64_t zip64EndRemainder = 44;
constexpr std::uint32_t folderAttribute = 0x10;

constexpr std::uint64_t max16 = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint64_t max32 = std::numeric_limits<std::uint32_t>::max();

/// Appends little-endian fields. A number too large for its field fills it, which refers a reader to ZIP64.
class Fields {
public:
    Fields& u16(std::uint64_t value) { return put(static_cast<std::uint16_t>(std::min(value, max16))); }
    Fields& u32(std::uint64_t value) { return put(static_cast<std::uint32_t>(std::min(value, max32))); }
    Fields& u64(std::uint64_t value) { return put(value); }

    Fields& bytes(const auto& range) {
        record.insert(record.end(), range.begin(), range.end());
        return *this;
    }

    /// What the local header and the directory record say alike.
    Fields& summary(const Entry& entry) {
        u16(entry.method == Method::Deflated ? deflateVersion : 0).u16(descriptorFlag | utf8Flag);
        u16(static_cast<std::uint16_t>(entry.method)).u16(entry.modified.time).u16(entry.modified.date);
        return u32(entry.crc).u32(entry.compressedSize).u32(entry.size).u16(entry.name.size());
    }

    Record take() { return std::move(record); }

private:
    Fields& put(auto value) {
        constexpr int bitsPerByte = std::numeric_limits<std::uint8_t>::digits;
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            record.push_back(static_cast<std::uint8_t>(value >> (byte * bitsPerByte)));
        return *this;
    }

    Record record;
};

Record zip64Field(const Entry& entry) {
    Fields large;
    for (const auto value : {entry.size, entry.compressedSize, entry.headerOffset})
        if (value >= max32)
            large.u64(value);
    const auto values = large.take();
    return Fields().u16(zip64FieldId).u16(values.size()).bytes(values).take();
}

bool startsWithDrive(std::string_view segment) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return segment.size() >= 2 && isLetter(segment[0]) && segment[1] == ':';
}

} // namespace

DosTime toDosTime(std::time_t time) {
    constexpr int firstYear = 1980 - 1900;
    constexpr int yearCount = 128;
    std::tm local{};
    if (!localtime_r(&time, &local) || local.tm_year < firstYear || local.tm_year >= firstYear + yearCount)
        return {};
    return {.time = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2),
            .date = static_cast<std::uint16_t>((local.tm_year - firstYear) << 9 | (local.tm_mon + 1) << 5 |
                                               local.tm_mday)};
}

std::string safeEntryName(std::string_view name) {
    constexpr std::string_view separators = "/\\";
    std::string safe;
    while (!name.empty()) {
        const auto end = std::min(name.find_first_of(separators), name.size());
        std::string segment(name.substr(0, end));
        // A reader may stop at a NUL, and so see ".." in "..\0x".
        std::ranges::replace(segment, '\0', '_');
        while (safe.empty() && startsWithDrive(segment))
            segment.erase(0, segment.find(':') + 1);
        const bool isFolder = end < name.size();
        if (!segment.empty() && segment != "." && segment != "..")
            safe += isFolder ? segment + '/' : segment;
        else if (!isFolder)
            return {}; // The file's own name is gone; its content must not pass for its folder's.
        name.remove_prefix(isFolder ? end + 1 : end);
    }
    return safe.size() <= max16 ? safe : std::string();
}

Record localHeader(const Entry& entry) {
    const auto extra = zip64Field(entry);
    return Fields()
        .u32(localHeaderSignature)
        .summary(entry)
        .u16(extra.size())
        .bytes(entry.name)
        .bytes(extra)
        .take();
}

Record dataDescriptor(const Entry& entry) {
    return Fields()
        .u32(dataDescriptorSignature)
        .u32(entry.crc)
        .u64(entry.compressedSize)
        .u64(entry.size)
        .take();
}

Record directoryRecord(const Entry& entry) {
    const auto extra = zip64Field(entry);
    const bool isFolder = entry.name.ends_with('/') && entry.size == 0;
    Fields fields;
    fields.u32(directoryRecordSignature).u16(/* made by */ 0).summary(entry).u16(extra.size());
    fields.u16(/* comment length */ 0).u16(/* disk */ 0).u16(/* internal attributes */ 0);
    fields.u32(isFolder ? folderAttribute : 0).u32(entry.headerOffset).bytes(entry.name).bytes(extra);
    return fields.take();
}

Record endRecords(std::uint64_t entryCount, std::uint64_t directoryOffset, std::uint64_t directorySize) {
    constexpr std::uint32_t disk = 0;
    constexpr std::uint32_t diskCount = 1;
    Fields fields;
    fields.u32(zip64EndSignature).u64(zip64EndRemainder).u16(madeOnUnixVersion).u16(zip64Version);
    fields.u32(disk).u32(disk).u64(entryCount).u64(entryCount).u64(directorySize).u64(directoryOffset);

    fields.u32(zip64LocatorSignature).u32(disk).u64(directoryOffset + directorySize).u32(diskCount);

    fields.u32(endSignature).u16(disk).u16(disk).u16(entryCount).u16(entryCount);
    fields.u32(directorySize).u32(directoryOffset).u16(/* comment length */ 0);
    return fields.take();
}

} // namespace corvane::zip
