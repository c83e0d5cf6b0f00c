#pragma once

#include "database/database_record.h"

#include <memory>

namespace corvane {

/// The values of a row in one small block of memory, for records that are kept in great numbers.
class PackedRow {
public:
    explicit PackedRow(const DatabaseRecord& record);

    /// Fills a new record of the same class, as loading the row from its table would.
    void unpackInto(DatabaseRecord& record) const;

private:
    /// For each column a number, seven bits to a byte. That of a text or blob is 0 for NULL, or else one more
    /// than the count of the bytes that follow.
    std::unique_ptr<std::uint8_t[]> bytes;
};

} // namespace corvane
