#include "cloud/cloud_cache.h"

#include "cloud/database.h"
#include "cloud/filesystem_data.h"
#include "corvane/log.h"
#include "data/mutable_account_data.h"
#include "data/mutable_node_data.h"

#include <atomic>
#include <utility>

namespace corvane {
namespace {

constexpr int cacheVersion = 34;
constexpr std::size_t sessionCharactersInName = 8;
constexpr std::size_t recentNodeLimit = 4096;

bool openFile(DatabaseModule& database, const std::string& path) {
    const FilesystemData filesystem;
    const MutableNodeData node;
    const MutableUserInfoData user;
    const MutableAccountInfoData account;
    return database.open(path, {&filesystem, &node, &user, &account});
}

} // namespace

struct CloudCache::Tables {
    explicit Tables(DatabaseModule& database) : filesystems(database), nodes(database), accounts(database) {}

    bool hasAllNodes() const { return nodes.isIntact() && !writesLost; }

    /// A listing that may lack rows would pass for the whole folder, in a copy or a download too.
    std::optional<MutableNodeList> findChildren(Handle parent) {
        return hasAllNodes() ? nodes.search(MutableNodeData::parentColumn, parent) : std::nullopt;
    }

    bool storeAccount(const MutableAccountInfoData& account) {
        if (filesystems.isIntact() && hasAllNodes())
            return accounts.insert(account);
        accounts.remove(account.getHandle());
        return false;
    }

    /// Appends the rows that lay below the node. A row goes before its children are searched, so the walk
    /// ends even where rows form a circle.
    void removeSubtree(Handle top, MutableNodeList& descendants) {
        auto next = descendants.size();
        removeAndList(top, descendants);
        while (next < descendants.size() && removeAndList(descendants[next]->getHandle(), descendants))
            ++next;
    }

    bool removeAndList(Handle handle, MutableNodeList& children) {
        const auto rows =
            nodes.remove(handle) ? nodes.search(MutableNodeData::parentColumn, handle) : std::nullopt;
        if (rows)
            children.insert(children.end(), rows->begin(), rows->end());
        return rows.has_value();
    }

    MutableNodeList apply(const NodeChanges& changes) {
        for (const auto& node : changes.written)
            nodes.insert(*node);
        MutableNodeList descendants;
        for (const auto handle : changes.removed) {
            removeSubtree(handle, descendants);
            descendants.clear();
        }
        for (const auto handle : changes.withdrawn)
            removeSubtree(handle, descendants);
        return descendants;
    }

    std::optional<Foundation> loadFoundation() {
        auto filesystemRows = filesystems.search();
        if (!filesystemRows) {
            LOG_ERROR("Error reading filesystem from database");
            return std::nullopt;
        }
        LOG_DEBUG("Load of filesystems finished. Total: {}", filesystemRows->size());
        auto nodeRows = nodes.search(MutableNodeData::parentColumn, Handle{0});
        if (!nodeRows) {
            LOG_ERROR("Error reading node from database");
            return std::nullopt;
        }
        return Foundation{std::move(*filesystemRows), std::move(*nodeRows)};
    }

    Database<FilesystemData> filesystems;
    Database<MutableNodeData> nodes;
    Database<MutableAccountInfoData> accounts;
    std::atomic<bool> writesLost = false; ///< A commit failed.
};

CloudCache::CloudCache(DatabaseModule* database, Loop& callbackLoop, std::string folder)
    : database(database), callbackLoop(callbackLoop), folder(std::move(folder)) {}

template <class Work, class Done>
void CloudCache::run(Work work, Done done) {
    using Result = std::invoke_result_t<Work, Tables&>;
    if (!tables)
        return callbackLoop.post([done = std::move(done)]() mutable { done(Result{}); });
    database->run([work = std::move(work), open = tables] { return work(*open); },
                  [this, asked = generation, done = std::move(done)](Result result) mutable {
                      done(asked == generation ? std::move(result) : Result{});
                  });
}

std::string CloudCache::pathFor(std::string_view folder, std::string_view session) {
    const bool needsSeparator = !folder.empty() && !folder.ends_with('/') && !folder.ends_with('\\');
    return fmt::format("{}{}cloud-v{}-{}", folder, needsSeparator ? "/" : "", cacheVersion,
                       session.substr(0, sessionCharactersInName));
}

void CloudCache::open(std::string_view session, Handle account, std::function<void(AccountPtr)> done) {
    if (!database)
        return done(nullptr);
    forgetFile();

    struct Opened {
        std::shared_ptr<Tables> tables;
        AccountPtr account;
    };
    const auto openTables = [module = database, path = pathFor(folder, session), account] {
        if (!openFile(*module, path))
            return Opened{};
        auto opened = std::make_shared<Tables>(*module);
        return Opened{opened, opened->accounts.get(account)};
    };
    database->run(openTables, [this, asked = generation, done = std::move(done)](Opened opened) {
        if (asked != generation)
            return done(nullptr);
        tables = std::move(opened.tables);
        if (tables) {
            LOG_DEBUG("[cloud] Database correctly opened");
        } else {
            LOG_ERROR("[cloud] Error opening database.");
            database = nullptr;
        }
        done(std::move(opened.account));
    });
}

void CloudCache::close(Callback done) {
    shutDown(&DatabaseModule::close, [done = std::move(done)](bool closed) {
        LOG_DEBUG("[cloud] Database {} closed", closed ? "correctly" : "already");
        done();
    });
}

void CloudCache::remove(Callback done) {
    shutDown(&DatabaseModule::remove, [done = std::move(done)](bool removed) {
        removed ? LOG_DEBUG("[cloud] Database correctly removed")
                : LOG_ERROR("[cloud] Error removing database");
        done();
    });
}

void CloudCache::shutDown(bool (DatabaseModule::*how)(), FlagCallback done) {
    forgetFile();
    if (!database)
        return done(true);
    database->run([module = database, how] { return (module->*how)(); }, std::move(done));
}

void CloudCache::truncate(Callback done) {
    forgetRows();
    prepareWrite();
    const auto empty = [](Tables& open) {
        open.writesLost = false;
        const bool nodesEmptied = open.nodes.truncate();
        LOG_DEBUG("[cloud] Node table truncation finished: {}", nodesEmptied);
        return open.filesystems.truncate();
    };
    run(empty, [done = std::move(done)](bool emptied) {
        LOG_DEBUG("[cloud] Cloud cache truncation finished: {}", emptied);
        done();
    });
}

void CloudCache::forgetFile() {
    tables.reset();
    inBatch = inTransaction = false;
    committedAccount.reset();
    forgetRows();
}

void CloudCache::forgetRows() {
    ++generation;
    recentNodes.clear();
}

void CloudCache::begin() {
    inBatch = isOpen();
}

void CloudCache::prepareWrite() {
    committedAccount.reset();
    if (inBatch)
        startTransaction();
}

void CloudCache::startTransaction() {
    if (tables && !std::exchange(inTransaction, true))
        database->beginTransaction();
}

void CloudCache::endTransaction(FlagCallback done) {
    if (!std::exchange(inTransaction, false))
        return database->run([] { return false; }, std::move(done));
    database->commitTransaction([open = tables, done = std::move(done)](bool committed) {
        if (!committed)
            open->writesLost = true;
        done(committed);
    });
}

void CloudCache::commit(AccountPtr account, Callback done) {
    inBatch = false;
    if (!tables || std::exchange(committedAccount, account) == account)
        return done();
    startTransaction();
    const auto status = account->getStatus();
    database->execute([open = tables, account = std::move(account), status] {
        if (!open->storeAccount(*account))
            LOG_ERROR("Error updating account state to {}", status);
    });
    endTransaction([status, done = std::move(done)](bool committed) {
        committed ? LOG_DEBUG("Commited cloud state {}", status)
                  : LOG_ERROR("Error commiting cloud state {}", status);
        done();
    });
}

void CloudCache::loadFoundation(std::function<void(std::optional<Foundation>)> done) {
    run([](Tables& open) { return open.loadFoundation(); }, std::move(done));
}

void CloudCache::storeFilesystems(Filesystems filesystems, Callback done) {
    prepareWrite();
    const auto insertAll = [filesystems = std::move(filesystems)](Tables& open) {
        for (const auto& filesystem : filesystems)
            open.filesystems.insert(*filesystem);
        return true;
    };
    run(insertAll, [done = std::move(done)](bool) { done(); });
}

void CloudCache::removeFilesystem(FilesystemId id, FlagCallback done) {
    if (!tables)
        return done(true);
    prepareWrite();
    run([id](Tables& open) { return open.filesystems.remove(id); }, std::move(done));
}

MutableNodePtr CloudCache::findRecentNode(Handle handle) const {
    const auto found = recentNodes.find(handle);
    return found == recentNodes.end() ? nullptr : found->second;
}

void CloudCache::rememberRow(const MutableNodePtr& node) {
    if (node->isFile() || !tables) {
        recentNodes.erase(node->getHandle());
        return;
    }
    if (recentNodes.size() >= recentNodeLimit)
        recentNodes.clear();
    recentNodes[node->getHandle()] = node;
}

void CloudCache::findNodes(std::vector<Handle> handles, std::function<void(MutableNodeList)> done) {
    auto getAll = [handles = std::move(handles)](Tables& open) {
        MutableNodeList rows;
        for (const auto handle : handles) {
            if (auto row = open.nodes.get(handle))
                rows.push_back(std::move(row));
        }
        return rows;
    };
    run(std::move(getAll), [this, changesBefore = changeCount, done = std::move(done)](MutableNodeList rows) {
        if (changeCount == changesBefore) {
            for (const auto& row : rows)
                rememberRow(row);
        }
        done(std::move(rows));
    });
}

void CloudCache::findChildren(Handle parent, RowsCallback done) {
    run([parent](Tables& open) { return open.findChildren(parent); }, std::move(done));
}

void CloudCache::findByHash(int column, Bytes hash, RowsCallback done) {
    run([column, hash = std::move(hash)](Tables& open) { return open.nodes.search(column, ByteView(hash)); },
        std::move(done));
}

void CloudCache::apply(NodeChanges changes, std::function<void(MutableNodeList)> done) {
    ++changeCount;
    for (const auto& node : changes.written)
        rememberRow(node);
    if (!changes.removed.empty() || !changes.withdrawn.empty())
        recentNodes.clear();

    // Outside a batch they get a transaction of their own: SQLite would commit every row.
    const bool ownTransaction = tables && !inBatch;
    committedAccount.reset();
    startTransaction();
    if (tables && changes.withdrawn.empty()) {
        // Whatever is asked next runs after these writes, so only rows to hand back are worth the wait.
        database->execute([open = tables, changes = std::move(changes)] { open->apply(changes); });
        callbackLoop.post([done = std::move(done)] { done({}); });
    } else {
        run([changes = std::move(changes)](Tables& open) { return open.apply(changes); }, std::move(done));
    }
    if (ownTransaction)
        endTransaction([](bool) {});
}

} // namespace corvane
