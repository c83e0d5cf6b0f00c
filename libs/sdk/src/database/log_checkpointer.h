#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace corvane {

/// Copies a database's write-ahead log back into the file on a thread and connection of its own, so that
/// the writes and syncs this takes hold up no query. Writers go on meanwhile; a request while a copy runs
/// starts one more when it ends.
///
/// The log starts again from its beginning only when a writer finds all of it copied, which a copy that
/// runs beside steady commits never achieves. So the writer calls `copyAndRestart` once the log is too long.
class LogCheckpointer {
public:
    /// Null if the file cannot be opened a second time.
    static std::unique_ptr<LogCheckpointer> open(const std::string& path);
    /// Waits for a copy that is under way.
    ~LogCheckpointer() = default;

    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    /// For any thread. Does not wait.
    void request();
    /// For the writer's thread, outside a transaction: waits for a copy that is under way, and copies the
    /// rest on `writer`, so that the next write starts the log again.
    void copyAndRestart(sqlite3* writer);

private:
    explicit LogCheckpointer(sqlite3* connection);
    void work(const std::stop_token& stop);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    bool requested = false;
    bool copying = false;
    std::jthread thread; ///< Last, so that it stops before the rest goes.
};

} // namespace corvane
