#pragma once

#include "core/commands.h"
#include "core/database.h"
#include "core/endpoint.h"
#include "core/open_uploads.h"
#include "core/outbox.h"
#include "core/switches.h"
#include "core/throttle.h"

#include <condition_variable>
#include <mutex>

namespace corvane::service {

/// All that the commands and endpoints of one service share.
class Context {
public:
    explicit Context(const Options& options);

    const std::filesystem::path dataFolder;
    std::string url; ///< Scheme, host and port; set before the first request.
    Switches switches;
    Outbox outbox;
    Throttle throttle;       ///< Used inside transactions only.
    OpenUploads openUploads; ///< Changed only once a transaction is committed.

    /// Filled before the service listens. An endpoint's name is the first segment of its paths.
    Commands commands;
    std::map<std::string, Endpoint, std::less<>> endpoints;

    /// Runs `work` in a transaction, alone: this is the only way to the database. An exception undoes the
    /// work and is passed on. Transactions do not nest.
    void transact(const std::function<void(Database&)>& work);

    /// The same for work that no `waitUntil` depends on, so nobody is woken.
    void transactQuietly(const std::function<void(Database&)>& work);

    /// Inside a transaction: runs `work` and undoes it alone if it throws.
    void attempt(const std::function<void()>& work);

    /// Inside a transaction: runs `effect` once what was done so far is committed, and never if it is undone.
    /// For what a database cannot take back, such as removing a file.
    void afterCommit(std::function<void()> effect);

    /// Waits until `condition`, asked now and after every commit, holds. False after `timeout`, or as soon as
    /// the service stops. The condition only reads.
    bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool(Database&)>& condition);

    /// While set, nothing waits.
    void setStopping(bool value);

private:
    std::mutex mutex;
    std::condition_variable committed;
    Database database;
    std::vector<std::function<void()>> effects;
    bool stopping = false;
};

} // namespace corvane::service
