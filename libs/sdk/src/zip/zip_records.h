#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

/// The records of the ZIP format (PKWARE's APPNOTE), in the one form that our archives use: UTF-8 names,
/// sizes in a data descriptor behind each entry, and ZIP64 throughout.
namespace corvane::zip {

using Record = std::vector<std::uint8_t>;

enum class Method : std::uint16_t { Stored = 0, Deflated = 8 };

struct DosTime {
    std::uint16_t time = 0;
    std::uint16_t date = 0;
};

struct Entry {
    std::string name;
    Method method = Method::Deflated;
    DosTime modified;
    std::uint64_t headerOffset = 0;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
};

/// In local time; zero for a time that the format cannot hold.
DosTime toDosTime(std::time_t time);

/// A name that cannot lead out of the folder it is extracted into. Empty if nothing remains, or too much.
std::string safeEntryName(std::string_view name);

Record localHeader(const Entry& entry);
Record dataDescriptor(const Entry& entry);
Record directoryRecord(const Entry& entry);
Record endRecords(std::uint64_t entryCount, std::uint64_t directoryOffset, std::uint64_t directorySize);

} // namespace corvane::zip
