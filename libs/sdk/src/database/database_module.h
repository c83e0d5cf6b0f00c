#pragma once

#include "database/database_impl.h"
#include "loop/deliver.h"
#include "loop/module.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane {

/// One database file, worked on by one loop.
class DatabaseModule : public Module {
public:
    using ResultCallback = std::function<void(bool ok)>;

    ~DatabaseModule() override;

    // For any thread. The work runs in the order of the calls; callbacks run on the callback loop, and may be
    // empty.

    /// Runs `work()` on the worker loop and hands what it returns to `done`.
    template <class Work, class Done>
    void run(Work work, Done done) {
        execute(workThenDeliver(std::move(work), callbackLoop, std::move(done)));
    }

    /// Transactions do not nest: a second begin, or an end without a begin, is refused.
    void beginTransaction(ResultCallback done = {});
    void commitTransaction(ResultCallback done = {});
    void rollbackTransaction(ResultCallback done = {});

    // For the worker loop only, inside `run` or `execute`.

    /// Opens or creates the file, with the tables and indexes that are missing, after closing an earlier one.
    virtual bool open(const std::string& path, const std::vector<const DatabaseRecord*>& tables) = 0;
    /// Abandons a transaction that is still active. False if no database is open.
    virtual bool close() = 0;
    /// Closes the database and deletes its files. False if no database is open.
    virtual bool remove() = 0;
    /// Null if `open` was not given this table.
    virtual std::shared_ptr<DatabaseImpl> table(const DatabaseRecord& description) = 0;

protected:
    DatabaseModule(Loop* loop, Loop* callbackLoop) : Module(loop), callbackLoop(callbackLoop) {}

    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual bool rollback() = 0;

    void forgetTransaction() { transactionActive = false; }

private:
    bool enterTransaction();
    bool leaveTransaction(std::string_view statement);

    Loop* callbackLoop;
    bool transactionActive = false; ///< Follows the requests, not the outcome of their statements.
};

} // namespace corvane
