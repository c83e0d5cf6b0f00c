#include "core/database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace corvane::service {
namespace {

[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection));
}

void check(sqlite3_stmt* statement, int result) {
    if (result != SQLITE_OK)
        fail(sqlite3_db_handle(statement));
}

} // namespace

Rows::Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)), idle(other.idle) {}

Rows::~Rows() {
    if (!statement)
        return;
    sqlite3_reset(statement);
    idle.push_back(statement);
}

bool Rows::next() {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(sqlite3_db_handle(statement));
    return result == SQLITE_ROW;
}

bool Rows::isNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string_view Rows::text(int column) const {
    const ByteView bytes = blob(column);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteView Rows::blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// To SQLite a null pointer means NULL, which an empty value is not.
void Rows::bind(int index, std::string_view value) {
    check(statement, sqlite3_bind_text64(statement, index, value.empty() ? "" : value.data(), value.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::bind(int index, ByteView value) {
    check(statement, value.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                                   : sqlite3_bind_blob64(statement, index, value.data(), value.size(),
                                                         SQLITE_TRANSIENT));
}

void Rows::bind(int index, std::nullptr_t) {
    check(statement, sqlite3_bind_null(statement, index));
}

void Rows::bindInteger(int index, std::int64_t value) {
    check(statement, sqlite3_bind_int64(statement, index, value));
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close_v2) {
    // Counting the heap would take a lock around every allocation. Refused, and harmless, once SQLite has
    // started in this process.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)uncounted;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK)
        fail(opened);
    // The exclusive lock keeps a second service out of the folder, and spares each transaction its locking.
    // A checkpoint holds up every request while it copies the log into the file; a long log needs fewer of
    // them, and copies a page that changes often only once each time.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
            "PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -131072;"
            "PRAGMA wal_autocheckpoint = 65536;");
}

Database::~Database() {
    for (const auto& [sql, idle] : statements)
        for (sqlite3_stmt* statement : idle)
            sqlite3_finalize(statement);
}

void Database::execute(const char* script) {
    if (sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection.get());
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

bool Database::inTransaction() const {
    return !sqlite3_get_autocommit(connection.get());
}

Rows Database::prepare(std::string_view sql) {
    auto found = statements.find(sql);
    if (found == statements.end())
        found = statements.try_emplace(std::string(sql)).first;
    Rows::IdleStatements& idle = found->second;

    sqlite3_stmt* statement = nullptr;
    if (!idle.empty()) {
        statement = idle.back();
        idle.pop_back();
    } else if (sqlite3_prepare_v3(connection.get(), sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        fail(connection.get());
    }
    return {statement, idle};
}

int Database::changes() const {
    return sqlite3_changes(connection.get());
}

} // namespace corvane::service
