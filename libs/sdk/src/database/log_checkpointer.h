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

private:
    explicit LogCheckpointer(sqlite3* connection);
    void work(const std::stop_token& stop);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
    std::condition_variable_any wake;
    bool requested = false;
    std::jthread thread; ///< Last, so that it stops before the rest goes.
};

} // namespace corvane
