#include "database/log_checkpointer.h"

#include "corvane/log.h"

#include <sqlite3.h>

namespace corvane {
namespace {

// The copy reads frames of the log and writes pages of the file: it needs almost no cache of its own. Like
// the writer's, it syncs the log before the file is touched and the file before the log is reused.
// A connection finds the log only once it has read the file, which the last statement does.
constexpr auto checkpointerSettings = "PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY;"
                                      "PRAGMA cache_size = -256; PRAGMA schema_version";

void copy(sqlite3* connection, int mode) {
    int frames = 0;
    int copied = 0;
    const int result = sqlite3_wal_checkpoint_v2(connection, nullptr, mode, &frames, &copied);
    if (result == SQLITE_BUSY)
        LOG_DEBUG("[db] The log is in use; it is copied back later");
    else if (result != SQLITE_OK || frames < 0)
        LOG_ERROR("[db] Error copying the log back: {} ({})", sqlite3_errstr(result), result);
    else
        LOG_DEBUG("[db] Copied {} of {} frames of the log back", copied, frames);
}

} // namespace

std::unique_ptr<LogCheckpointer> LogCheckpointer::open(const std::string& path) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_exec(opened, checkpointerSettings, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        LOG_WARN("[db][{}] The log is copied back by the writer: {} ({})", path, sqlite3_errstr(result),
                 result);
        sqlite3_close(opened);
        return nullptr;
    }
    return std::unique_ptr<LogCheckpointer>(new LogCheckpointer(opened));
}

LogCheckpointer::LogCheckpointer(sqlite3* opened)
    : connection(opened, sqlite3_close), thread([this](const std::stop_token& stop) { work(stop); }) {}

void LogCheckpointer::request() {
    {
        const std::scoped_lock lock(mutex);
        requested = true;
    }
    wake.notify_one();
}

void LogCheckpointer::copyAndRestart(sqlite3* writer) {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !copying; });
    requested = false;
    // With the lock held no copy starts beside this one; the writer has no transaction open, so nothing
    // waits.
    copy(writer, SQLITE_CHECKPOINT_RESTART);
}

void LogCheckpointer::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return requested; })) {
        requested = false;
        copying = true;
        lock.unlock();
        // Passive: it copies what no reader still needs, and never waits for the writer.
        copy(connection.get(), SQLITE_CHECKPOINT_PASSIVE);
        lock.lock();
        copying = false;
        idle.notify_all();
    }
}

} // namespace corvane
