#include "database/sqlite_database.h"

#include "corvane/log.h"
#include "database/log_checkpointer.h"
#include "database/sqlite_database_impl.h"
#include "platform/private_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace corvane {

namespace {

// The cache can be rebuilt from the service, so a power cut may lose its last commits; it cannot corrupt it.
// Nothing spills into temporary files, which would lie outside the private folder.
// Handles and hashes are random, so a large load touches pages all over: up to 8 MiB of them stay in memory.
constexpr auto connectionSettings =
    "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY;"
    "PRAGMA cache_size = -8192";

/// Past 32 MiB the log is copied back after each commit, which takes two syncs, until it can start again.
constexpr int framesBeforeCopy = 8192;
/// Copies beside steady commits never let the log start again: at this length the writer waits for the copy
/// under way and copies the rest itself.
constexpr int longestLog = 4 * framesBeforeCopy;

constexpr auto withSyncs = "PRAGMA synchronous = NORMAL";
/// While a new file is set up: that would take six syncs, and there is nothing to lose yet.
constexpr auto withoutSyncs = "PRAGMA synchronous = OFF";

constexpr auto logSuffix = "-wal";

/// SQLite gives these files the mode of the database itself.
constexpr std::array sideFileSuffixes{logSuffix, "-shm", "-journal"};

/// The next start reads this much of a log in no time.
constexpr std::uintmax_t longestLeftLog = 1 << 20;

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(path, absent);
    return absent ? 0 : size;
}

std::string_view typeName(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Text: return "TEXT";
    case ColumnType::Blob: return "BLOB";
    }
    return {};
}

std::string createStatements(const DatabaseRecord& description) {
    const auto table = description.getTableName();
    const auto names = description.getColumnNames();
    std::vector<std::string> columns;
    columns.reserve(names.size());
    for (int column = 0; column < description.getColumnCount(); ++column)
        columns.push_back(fmt::format("{} {}{}", names[column],
                                      typeName(description.getColumnTypes()[column]),
                                      column == description.getPrimaryKeyColumn() ? " PRIMARY KEY" : ""));
    auto text = fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table, fmt::join(columns, ", "));
    // No search finds NULL, so such rows need no index entry: most nodes have no sparse hash.
    for (const int column : description.getIndexColumns())
        text += fmt::format("; CREATE INDEX IF NOT EXISTS {0}_{1} ON {0} ({2}) WHERE {1} IS NOT NULL", table,
                            names[column], indexKey(description.getColumnTypes()[column], names[column]));
    return text;
}

int runStatements(sqlite3* connection, const char* text) {
    return connection ? sqlite3_exec(connection, text, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

} // namespace

SQLiteDatabase::SQLiteDatabase(Loop* loop, Loop* callbackLoop)
    : DatabaseModule(loop, callbackLoop), connection(nullptr, sqlite3_close) {}

SQLiteDatabase::~SQLiteDatabase() {
    close();
}

bool SQLiteDatabase::open(const std::string& path, const std::vector<const DatabaseRecord*>& tables) {
    close();
    databasePath = path;
    foundLog = sizeOf(path + logSuffix) != 0;
    LOG_DEBUG("[db][{}] Opening database", databasePath);
    if (!connect() ||
        !std::ranges::all_of(tables, [this](const auto* table) { return createTable(*table); }) ||
        runStatements(connection.get(), withSyncs) != SQLITE_OK) {
        close();
        return false;
    }
    startCheckpointer();
    LOG_DEBUG("[db][{}] Database ready", databasePath);
    return true;
}

bool SQLiteDatabase::close() {
    forgetTransaction();
    stopCheckpointer();
    if (!connection)
        return false;
    LOG_DEBUG("[db][{}] Closing database", databasePath);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(canLeaveLog()), nullptr);
    for (const auto& [name, table] : openTables)
        table->close();
    openTables.clear();
    if (const int result = sqlite3_close(connection.release()); result != SQLITE_OK) {
        LOG_ERROR("[db][{}] Error closing database: {} ({})", databasePath, sqlite3_errstr(result), result);
        return false;
    }
    LOG_DEBUG("[db][{}] Database closed", databasePath);
    return true;
}

// Copying the log back takes two syncs, which wait for all that was just written to the same disk. A short
// one can stay for the next session, unless it may hold a deleted row: that could be in a secret space now.
bool SQLiteDatabase::canLeaveLog() const {
    return !foundLog && sizeOf(databasePath + logSuffix) <= longestLeftLog &&
           std::ranges::none_of(openTables, [](const auto& entry) { return entry.second->hasDeletedRows(); });
}

bool SQLiteDatabase::remove() {
    if (!connection)
        return close();
    LOG_DEBUG("[db][{}] Removing database", databasePath);
    close();
    std::error_code error;
    bool removed = std::filesystem::remove(databasePath, error);
    for (const auto* suffix : sideFileSuffixes) {
        std::filesystem::remove(databasePath + suffix, error);
        removed = removed && !error;
    }
    if (removed)
        LOG_DEBUG("[db][{}] Database removed", databasePath);
    else
        LOG_ERROR("[db][{}] Error removing database", databasePath);
    return removed;
}

std::shared_ptr<DatabaseImpl> SQLiteDatabase::table(const DatabaseRecord& description) {
    const auto found = openTables.find(description.getTableName());
    if (found == openTables.end()) {
        LOG_ERROR("[db][{}][{}] Table doesn't exist", databasePath, description.getTableName());
        return nullptr;
    }
    LOG_DEBUG("[db][{}][{}] Table ready", databasePath, found->first);
    return found->second;
}

bool SQLiteDatabase::begin() {
    return runTransactionStatement("BEGIN");
}

bool SQLiteDatabase::commit() {
    return runTransactionStatement("COMMIT");
}

bool SQLiteDatabase::rollback() {
    return runTransactionStatement("ROLLBACK");
}

bool SQLiteDatabase::connect() {
    // Counting the heap would take a lock around every allocation. Refused, and harmless, once SQLite has
    // started in this process.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)uncounted;
    int result = SQLITE_CANTOPEN;
    if (platform::preparePrivateFile(databasePath)) {
        sqlite3* opened = nullptr;
        result = sqlite3_open_v2(databasePath.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        connection.reset(opened);
    }
    if (result == SQLITE_OK)
        result = runStatements(connection.get(), sizeOf(databasePath) == 0 ? withoutSyncs : withSyncs);
    if (result == SQLITE_OK)
        result = runStatements(connection.get(), connectionSettings);
    if (result == SQLITE_OK)
        result = sqlite3_wal_autocheckpoint(connection.get(), framesBeforeCopy);
    if (result != SQLITE_OK)
        LOG_ERROR("[db][{}] Error opening database: {} ({})", databasePath, sqlite3_errstr(result), result);
    return result == SQLITE_OK;
}

// Copying the log back takes two syncs, each of which waits for all that was written to the disk: on the
// writer's thread that would hold up every query behind it.
void SQLiteDatabase::startCheckpointer() {
    checkpointer = LogCheckpointer::open(databasePath);
    if (checkpointer)
        sqlite3_wal_hook(connection.get(), &SQLiteDatabase::onCommit, this);
}

// Before the connection closes: only the last one to close copies back what is left and removes the log.
void SQLiteDatabase::stopCheckpointer() {
    if (connection && checkpointer)
        sqlite3_wal_autocheckpoint(connection.get(), framesBeforeCopy);
    checkpointer.reset();
}

// After the commit has released its locks.
int SQLiteDatabase::onCommit(void* self, sqlite3* connection, const char*, int frames) {
    auto& checkpointer = *static_cast<SQLiteDatabase*>(self)->checkpointer;
    if (frames >= longestLog)
        checkpointer.copyAndRestart(connection);
    else if (frames >= framesBeforeCopy)
        checkpointer.request();
    return SQLITE_OK;
}

bool SQLiteDatabase::createTable(const DatabaseRecord& description) {
    const std::string name(description.getTableName());
    const auto statements = createStatements(description);
    LOG_DEBUG("[db][{}] Create table statement: {}", databasePath, statements);
    if (const int result = runStatements(connection.get(), statements.c_str()); result != SQLITE_OK) {
        LOG_ERROR("[db][{}][{}] Error creating table: {} ({})", databasePath, name, sqlite3_errstr(result),
                  result);
        return false;
    }
    LOG_DEBUG("[db][{}][{}] Table created", databasePath, name);
    openTables[name] = std::make_shared<SQLiteDatabaseImpl>(connection.get(), description, databasePath);
    return true;
}

bool SQLiteDatabase::runTransactionStatement(const char* statement) {
    const int result = runStatements(connection.get(), statement);
    if (result == SQLITE_OK)
        LOG_DEBUG("[db][{}] {} completed OK", databasePath, statement);
    else
        LOG_ERROR("[db][{}] Error executing {} statement: {} ({})", databasePath, statement,
                  sqlite3_errstr(result), result);
    return result == SQLITE_OK;
}

} // namespace corvane
