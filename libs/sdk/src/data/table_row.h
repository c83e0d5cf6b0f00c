#pragma once

#include "database/database_record.h"

namespace corvane {

template <class Record>
struct Table;

/// Makes `Record`, which derives from it, a database row that one `Table` describes. The source file that
/// defines `getTable` includes "data/table.h" and instantiates this class.
template <class Record>
class TableRow : public DatabaseRecord {
public:
    std::string_view getTableName() const override;
    std::span<const std::string_view> getColumnNames() const override;
    std::span<const ColumnType> getColumnTypes() const override;
    std::span<const int> getIndexColumns() const override;

    int64_t getInteger(int column) const override;
    void setInteger(int column, int64_t value) override;
    Text getText(int column) const override;
    void setText(int column, Text value) override;
    Blob getBlob(int column) const override;
    void setBlob(int column, Blob value) override;

private:
    static const Table<Record>& getTable();
};

} // namespace corvane
