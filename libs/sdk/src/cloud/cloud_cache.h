#pragma once

#include "cloud/cloud_types.h"

namespace corvane {

class DatabaseModule;
class Loop;

/// The cache database, as the main loop sees it. Each operation is one task on the database loop, and they
/// run in the order of the calls. While the cache is closed, and if it is closed or truncated before the
/// answer comes, an operation gives its empty result.
class CloudCache {
public:
    using Callback = std::function<void()>;
    using FlagCallback = std::function<void(bool)>;
    using AccountPtr = std::shared_ptr<MutableAccountInfoData>;
    /// Gets nothing if the search failed.
    using RowsCallback = std::function<void(std::optional<MutableNodeList>)>;
    using Filesystems = std::vector<FilesystemPtr>;

    /// What is brought into memory when a session starts.
    struct Foundation {
        Filesystems filesystems;
        MutableNodeList parentless;
    };

    /// Applied in this order.
    struct NodeChanges {
        MutableNodeList written;
        std::vector<Handle> removed;   ///< Each with all below it.
        std::vector<Handle> withdrawn; ///< Removed likewise, but the rows below them are handed back.
    };

    /// `database` may be null. One that cannot be opened is not tried again.
    CloudCache(DatabaseModule* database, Loop& callbackLoop, std::string folder);

    static std::string pathFor(std::string_view folder, std::string_view session);

    /// Gives the account's row, if there is one.
    void open(std::string_view session, Handle account, std::function<void(AccountPtr)> done);
    bool isOpen() const { return tables != nullptr; }
    void close(Callback done);
    void remove(Callback done);
    void truncate(Callback done);

    /// The writes until `commit` are one transaction, which starts with the first of them.
    void begin();
    /// The account's row vouches for all other rows, so it is taken out instead if any of them failed: the
    /// next session then loads the tree from the service.
    void commit(AccountPtr account, Callback done);

    void loadFoundation(std::function<void(std::optional<Foundation>)> done);
    void storeFilesystems(Filesystems filesystems, Callback done);
    void removeFilesystem(FilesystemId id, FlagCallback done);

    /// One of the rows of folders and their like that were read or written lately.
    MutableNodePtr findRecentNode(Handle handle) const;
    /// Gives those that exist.
    void findNodes(std::vector<Handle> handles, std::function<void(MutableNodeList)> done);
    void findChildren(Handle parent, RowsCallback done);
    void findByHash(int column, Bytes hash, RowsCallback done);
    /// Gives the rows that lay below the withdrawn nodes, parents first.
    void apply(NodeChanges changes, std::function<void(MutableNodeList)> done);

private:
    struct Tables;

    template <class Work, class Done>
    void run(Work work, Done done);
    void shutDown(bool (DatabaseModule::*how)(), FlagCallback done);
    void prepareWrite();
    void startTransaction();
    void endTransaction(FlagCallback done);
    void forgetFile();
    void forgetRows();
    void rememberRow(const MutableNodePtr& node);

    DatabaseModule* database;
    Loop& callbackLoop;
    std::string folder;
    std::shared_ptr<Tables> tables; ///< What it points to is the database loop's.
    uint64_t generation = 0;        ///< Counts the times the rows were forgotten.
    uint64_t changeCount = 0;
    bool inBatch = false; ///< From `begin` to `commit`.
    bool inTransaction = false;
    AccountPtr committedAccount; ///< Null once anything else was written.
    NodesByHandle recentNodes;
};

} // namespace corvane
