#pragma once

#include "database/database_record.h"

#include <functional>
#include <variant>

namespace corvane {

/// What a column is compared with, in the form of the column's type. An integer keeps its 64-bit pattern.
using ColumnValue = std::variant<std::uint64_t, std::string_view, std::span<const std::uint8_t>>;

enum class Lookup { Found, Missing, Failed };

/// One table of a database. Its operations block and are called on the database's worker loop only, as many
/// in one task as the caller likes. It may be kept beyond the close of the database; everything then fails.
class DatabaseImpl {
public:
    /// Gives the empty record that the next row is to fill.
    using RecordFactory = std::function<DatabaseRecord&()>;

    static constexpr int anyColumn = -1;
    static constexpr int noLimit = 0;

    virtual ~DatabaseImpl() = default;

    /// Replaces the row with the same key.
    virtual bool insert(const DatabaseRecord& record) = 0;

    /// Fills the record from the row with the key.
    virtual Lookup get(ColumnValue key, DatabaseRecord& record) = 0;

    /// Fills a record for each row whose column has the value; `anyColumn` selects every row. With an integer
    /// key the rows come in its signed order.
    virtual bool search(int column, ColumnValue value, int limit, const RecordFactory& nextRecord) = 0;

    /// Succeeds also if no row had the key.
    virtual bool remove(ColumnValue key) = 0;
    virtual bool truncate() = 0;
};

} // namespace corvane
