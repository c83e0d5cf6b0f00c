#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace corvane {

enum class ColumnType { Integer = 0, Text = 1, Blob = 2 };

/// A row of a local table: it describes the table and carries one row's values, by column number.
class DatabaseRecord {
public:
    /// Views of a column's value; no value stands for SQL NULL.
    using Text = std::optional<std::string_view>;
    using Blob = std::optional<std::span<const std::uint8_t>>;

    virtual ~DatabaseRecord() = default;

    // The description is the same for every object of a class, and lies in static storage.
    virtual std::string_view getTableName() const = 0;
    virtual std::span<const std::string_view> getColumnNames() const = 0;
    virtual std::span<const ColumnType> getColumnTypes() const = 0;
    virtual int getPrimaryKeyColumn() const { return 0; }
    virtual std::span<const int> getIndexColumns() const { return {}; }

    int getColumnCount() const { return static_cast<int>(getColumnNames().size()); }
    int getIndexCount() const { return static_cast<int>(getIndexColumns().size()); }

    // A getter's view is valid until the record changes; a setter stores its own copy. For a column of
    // another type the getters answer 0 or no value, and the setters do nothing. A row is loaded in column
    // order.
    virtual std::int64_t getInteger(int column) const = 0;
    virtual void setInteger(int column, std::int64_t value) = 0;
    virtual Text getText(int column) const = 0;
    virtual void setText(int column, Text value) = 0;
    virtual Blob getBlob(int column) const = 0;
    virtual void setBlob(int column, Blob value) = 0;
};

} // namespace corvane
