#pragma once

#include "database/database_impl.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane {

/// What an index holds of a column or parameter: of a blob only the start. The blobs are hashes, so a commit
/// touches their index all over, and costs the less the fewer pages that has.
std::string indexKey(ColumnType type, std::string_view expression);

/// The WHERE clause of a search, in the form that lets SQLite use such an index.
std::string conditionOn(std::string_view column, ColumnType type);

/// A table of `SQLiteDatabase`. Each statement is prepared at its first use and kept until `close`.
class SQLiteDatabaseImpl final : public DatabaseImpl {
public:
    SQLiteDatabaseImpl(sqlite3* connection, const DatabaseRecord& description, std::string_view databasePath);

    bool insert(const DatabaseRecord& record) override;
    Lookup get(ColumnValue key, DatabaseRecord& record) override;
    bool search(int column, ColumnValue value, int limit, const RecordFactory& nextRecord) override;
    bool remove(ColumnValue key) override;
    bool truncate() override;

    bool hasDeletedRows() const { return deletedRows; }

    /// Lets go of the connection, which is about to be closed.
    void close();

private:
    /// Finalizes a kept statement, or resets one that was lent to an operation.
    using StatementHandle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    struct Statement {
        std::string_view name;
        std::string text;
        StatementHandle prepared{nullptr, nullptr};
    };

    Statement makeStatement(std::string_view name, std::string text) const;
    Statement& searchStatement(int column);
    StatementHandle borrow(Statement& statement);
    bool bindValue(const Statement& statement, ColumnValue value) const;
    int bindColumn(sqlite3_stmt* statement, const DatabaseRecord& record, int column) const;
    void readRow(sqlite3_stmt* statement, DatabaseRecord& record) const;
    bool runDeletion(const Statement& statement);
    bool isDone(const Statement& statement, int result) const;

    sqlite3* connection;
    std::string_view tableName;
    std::span<const std::string_view> columnNames;
    std::span<const ColumnType> columnTypes;
    std::string logTag;
    bool deletedRows = false;

    Statement insertStatement;
    Statement selectStatement;
    Statement deleteStatement;
    Statement truncateStatement;
    std::map<int, Statement> searchStatements; ///< By column.
};

} // namespace corvane
