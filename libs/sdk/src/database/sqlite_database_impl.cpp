#include "database/sqlite_database_impl.h"

#include "corvane/log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <vector>

namespace corvane {

namespace {

constexpr int valueParameter = 1;
constexpr int limitParameter = 2;
constexpr int allRows = -1;

// Values are bound in place, since they outlive the operation. SQLite would take a null pointer for NULL.

int bindParameter(sqlite3_stmt* statement, int parameter, std::uint64_t value) {
    return sqlite3_bind_int64(statement, parameter, static_cast<std::int64_t>(value));
}

int bindParameter(sqlite3_stmt* statement, int parameter, std::string_view text) {
    return sqlite3_bind_text64(statement, parameter, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

int bindParameter(sqlite3_stmt* statement, int parameter, std::span<const std::uint8_t> blob) {
    return blob.empty() ? sqlite3_bind_zeroblob(statement, parameter, 0)
                        : sqlite3_bind_blob64(statement, parameter, blob.data(), blob.size(), SQLITE_STATIC);
}

template <class Value>
int bindParameter(sqlite3_stmt* statement, int parameter, const std::optional<Value>& value) {
    return value ? bindParameter(statement, parameter, *value) : sqlite3_bind_null(statement, parameter);
}

DatabaseRecord::Text readText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text)
        return std::nullopt;
    return std::string_view(text, sqlite3_column_bytes(statement, column));
}

DatabaseRecord::Blob readBlob(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    if (!bytes)
        return std::nullopt;
    return std::span(bytes, sqlite3_column_bytes(statement, column));
}

} // namespace

std::string indexKey(ColumnType type, std::string_view expression) {
    constexpr int indexedBytes = 4;
    return type == ColumnType::Blob ? fmt::format("substr({}, 1, {})", expression, indexedBytes)
                                    : std::string(expression);
}

std::string conditionOn(std::string_view column, ColumnType type) {
    const auto value = fmt::format("?{}", valueParameter);
    auto condition = fmt::format(" WHERE {} = {}", column, value);
    if (type == ColumnType::Blob)
        condition += fmt::format(" AND {} IS {}", indexKey(type, column), indexKey(type, value));
    return condition;
}

SQLiteDatabaseImpl::SQLiteDatabaseImpl(sqlite3* connection, const DatabaseRecord& description,
                                       std::string_view databasePath)
    : connection(connection),
      tableName(description.getTableName()),
      columnNames(description.getColumnNames()),
      columnTypes(description.getColumnTypes()),
      logTag(fmt::format("[db][{}][{}]", databasePath, tableName)) {
    const auto key = columnNames[description.getPrimaryKeyColumn()];
    const std::vector parameters(columnNames.size(), '?');
    insertStatement =
        makeStatement("insert", fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", tableName,
                                            fmt::join(columnNames, ", "), fmt::join(parameters, ", ")));
    selectStatement = makeStatement("select", fmt::format("SELECT * FROM {} WHERE {} = ?", tableName, key));
    deleteStatement = makeStatement("delete", fmt::format("DELETE FROM {} WHERE {} = ?", tableName, key));
    truncateStatement = makeStatement("truncate", fmt::format("DELETE FROM {}", tableName));
}

bool SQLiteDatabaseImpl::insert(const DatabaseRecord& record) {
    LOG_TRACE("{} Starting INSERT", logTag);
    const auto statement = borrow(insertStatement);
    if (!statement)
        return false;
    for (int column = 0; column < std::ssize(columnTypes); ++column) {
        if (const int result = bindColumn(statement.get(), record, column); result != SQLITE_OK) {
            LOG_ERROR("{} Error binding parameter ({}:{}) to insert statement: {} ({})", logTag, column + 1,
                      columnNames[column], sqlite3_errstr(result), result);
            return false;
        }
    }
    return isDone(insertStatement, sqlite3_step(statement.get()));
}

Lookup SQLiteDatabaseImpl::get(ColumnValue key, DatabaseRecord& record) {
    LOG_TRACE("{} Starting GET", logTag);
    const auto statement = borrow(selectStatement);
    if (!statement || !bindValue(selectStatement, key))
        return Lookup::Failed;
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        readRow(statement.get(), record);
        return Lookup::Found;
    }
    if (!isDone(selectStatement, result))
        return Lookup::Failed;
    LOG_DEBUG("{} Database record not found", logTag);
    return Lookup::Missing;
}

bool SQLiteDatabaseImpl::search(int column, ColumnValue value, int limit, const RecordFactory& nextRecord) {
    LOG_TRACE("{} Starting SEARCH", logTag);
    if (column >= std::ssize(columnNames))
        return false;
    Statement& query = searchStatement(std::max(column, anyColumn));
    const auto statement = borrow(query);
    if (!statement || !bindValue(query, value))
        return false;
    sqlite3_bind_int(statement.get(), limitParameter, limit > noLimit ? limit : allRows);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        readRow(statement.get(), nextRecord());
    return isDone(query, result);
}

bool SQLiteDatabaseImpl::remove(ColumnValue key) {
    LOG_TRACE("{} Starting REMOVE", logTag);
    const auto statement = borrow(deleteStatement);
    return statement && bindValue(deleteStatement, key) && runDeletion(deleteStatement);
}

bool SQLiteDatabaseImpl::truncate() {
    LOG_DEBUG("{} Starting TRUNCATE", logTag);
    const auto statement = borrow(truncateStatement);
    return statement && runDeletion(truncateStatement);
}

void SQLiteDatabaseImpl::close() {
    for (Statement* statement : {&insertStatement, &selectStatement, &deleteStatement, &truncateStatement})
        statement->prepared.reset();
    searchStatements.clear();
    connection = nullptr;
    LOG_TRACE("{} Table closed", logTag);
}

SQLiteDatabaseImpl::Statement SQLiteDatabaseImpl::makeStatement(std::string_view name,
                                                                std::string text) const {
    LOG_DEBUG("{} Statement for {}: {}", logTag, name, text);
    return {name, std::move(text)};
}

SQLiteDatabaseImpl::Statement& SQLiteDatabaseImpl::searchStatement(int column) {
    const auto [entry, isNew] = searchStatements.try_emplace(column);
    if (isNew) {
        const auto condition =
            column == anyColumn ? "" : conditionOn(columnNames[column], columnTypes[column]);
        entry->second = makeStatement(
            "search", fmt::format("SELECT * FROM {}{} LIMIT ?{}", tableName, condition, limitParameter));
    }
    return entry->second;
}

SQLiteDatabaseImpl::StatementHandle SQLiteDatabaseImpl::borrow(Statement& statement) {
    if (!connection) {
        LOG_DEBUG("{} No {} after the database was closed", logTag, statement.name);
    } else if (!statement.prepared) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v3(connection, statement.text.c_str(), -1,
                                              SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.prepared = {prepared, sqlite3_finalize};
        if (result != SQLITE_OK)
            LOG_ERROR("{} Error preparing {} statement: {} ({})", logTag, statement.name,
                      sqlite3_errmsg(connection), result);
    }
    return {statement.prepared.get(), sqlite3_reset};
}

bool SQLiteDatabaseImpl::bindValue(const Statement& statement, ColumnValue value) const {
    const int result = std::visit(
        [&](auto form) { return bindParameter(statement.prepared.get(), valueParameter, form); }, value);
    if (result != SQLITE_OK)
        LOG_ERROR("{} Error binding key to {} statement: {} ({})", logTag, statement.name,
                  sqlite3_errstr(result), result);
    return result == SQLITE_OK;
}

int SQLiteDatabaseImpl::bindColumn(sqlite3_stmt* statement, const DatabaseRecord& record, int column) const {
    const int parameter = column + 1;
    switch (columnTypes[column]) {
    case ColumnType::Integer: return sqlite3_bind_int64(statement, parameter, record.getInteger(column));
    case ColumnType::Text: return bindParameter(statement, parameter, record.getText(column));
    case ColumnType::Blob: return bindParameter(statement, parameter, record.getBlob(column));
    }
    return SQLITE_MISMATCH;
}

void SQLiteDatabaseImpl::readRow(sqlite3_stmt* statement, DatabaseRecord& record) const {
    for (int column = 0; column < std::ssize(columnTypes); ++column) {
        switch (columnTypes[column]) {
        case ColumnType::Integer: record.setInteger(column, sqlite3_column_int64(statement, column)); break;
        case ColumnType::Text: record.setText(column, readText(statement, column)); break;
        case ColumnType::Blob: record.setBlob(column, readBlob(statement, column)); break;
        }
    }
}

bool SQLiteDatabaseImpl::runDeletion(const Statement& statement) {
    const bool done = isDone(statement, sqlite3_step(statement.prepared.get()));
    deletedRows |= sqlite3_changes(connection) != 0;
    return done;
}

bool SQLiteDatabaseImpl::isDone(const Statement& statement, int result) const {
    if (result != SQLITE_DONE)
        LOG_ERROR("{} Error executing {} statement: {} ({})", logTag, statement.name,
                  sqlite3_errmsg(connection), result);
    return result == SQLITE_DONE;
}

} // namespace corvane
