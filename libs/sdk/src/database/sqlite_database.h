#pragma once

#include "database/database_module.h"

#include <map>

struct sqlite3;

namespace corvane {

class LogCheckpointer;
class SQLiteDatabaseImpl;

/// The database module on SQLite. The file holds keys and names, so it is opened only in a folder of the
/// user's own, and nobody else can read it or its side files.
class SQLiteDatabase final : public DatabaseModule {
public:
    SQLiteDatabase(Loop* loop, Loop* callbackLoop);
    ~SQLiteDatabase() override;

    bool open(const std::string& path, const std::vector<const DatabaseRecord*>& tables) override;
    bool close() override;
    bool remove() override;
    std::shared_ptr<DatabaseImpl> table(const DatabaseRecord& description) override;

private:
    bool begin() override;
    bool commit() override;
    bool rollback() override;

    bool connect();
    void startCheckpointer();
    void stopCheckpointer();
    static int onCommit(void* self, sqlite3* connection, const char* name, int frames);
    bool canLeaveLog() const;
    bool createTable(const DatabaseRecord& description);
    bool runTransactionStatement(const char* statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unique_ptr<LogCheckpointer> checkpointer; ///< Null where the writer copies the log back itself.
    std::string databasePath;
    bool foundLog = false; ///< An earlier session left one.
    std::map<std::string, std::shared_ptr<SQLiteDatabaseImpl>, std::less<>> openTables;
};

} // namespace corvane
