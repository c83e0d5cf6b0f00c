#include "database/sqlite_database.h"
#include "database/sqlite_database_impl.h"

#include "support/command.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <deque>
#include <thread>

#include <unistd.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using Digest = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Item : DatabaseRecord {
    enum Column { Id, Parent, Name, Hash };

    Item(std::uint64_t id = 0, std::int64_t parent = 0, std::optional<std::string> name = {},
         std::optional<Digest> hash = {})
        : id(id), parent(parent), name(std::move(name)), hash(std::move(hash)) {}

    std::string_view getTableName() const override { return table; }
    std::span<const std::string_view> getColumnNames() const override { return names; }
    std::span<const ColumnType> getColumnTypes() const override { return types; }
    std::span<const int> getIndexColumns() const override { return indexes; }

    std::int64_t getInteger(int column) const override { return column == Id ? id : parent; }
    void setInteger(int column, std::int64_t value) override { (column == Id ? id : parent) = value; }
    Text getText(int) const override { return name; }
    void setText(int, Text value) override { name = value; }
    Blob getBlob(int) const override { return hash; }
    void setBlob(int, Blob value) override {
        hash = value ? std::optional(Digest(value->begin(), value->end())) : std::nullopt;
    }

    bool operator==(const Item& other) const {
        return std::tie(id, parent, name, hash) == std::tie(other.id, other.parent, other.name, other.hash);
    }

    static constexpr std::array<std::string_view, 4> names{"id", "parent", "name", "hash"};
    static constexpr std::array types{ColumnType::Integer, ColumnType::Integer, ColumnType::Text,
                                      ColumnType::Blob};
    static constexpr std::array<int, 2> indexes{Parent, Hash};

    std::string_view table = "items";
    std::int64_t id;
    std::int64_t parent;
    std::optional<std::string> name;
    std::optional<Digest> hash;
};

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override { open(); }

    void open() {
        ASSERT_TRUE(database.open(path, {&description}));
        items = database.table(description);
    }

    std::vector<std::int64_t> search(int column, ColumnValue value, int limit = DatabaseImpl::noLimit) {
        std::deque<Item> rows;
        EXPECT_TRUE(items->search(column, value, limit, [&]() -> Item& { return rows.emplace_back(); }));
        std::vector<std::int64_t> ids;
        for (const auto& row : rows)
            ids.push_back(row.id);
        return ids;
    }

    bool request(void (DatabaseModule::*operation)(DatabaseModule::ResultCallback)) {
        Completion<bool> done;
        (database.*operation)(done);
        return done.wait();
    }

    std::string sqlite(const std::string& statement) {
        return runCommand({"sqlite3", path, statement}).output;
    }

    static constexpr int rowsInALargeCommit = 100;

    /// Rows of most of a page each, so that each commit adds about as many pages to the log as it has rows.
    void commitLargeRows(int commits) {
        const std::string name(3000, 'n');
        for (int commit = 0; commit < commits; ++commit) {
            ASSERT_TRUE(request(&DatabaseModule::beginTransaction));
            for (int row = 0; row < rowsInALargeCommit; ++row)
                ASSERT_TRUE(items->insert(Item(commit * rowsInALargeCommit + row + 1, commit, name)));
            ASSERT_TRUE(request(&DatabaseModule::commitTransaction));
        }
    }

    TempFolder folder;
    std::string path = folder / "cache/file";
    Item description;
    SQLiteDatabase database{nullptr, nullptr};
    std::shared_ptr<DatabaseImpl> items;
};

TEST_F(DatabaseTest, RowsComeBackUnchangedAfterReopening) {
    const std::vector<Item> rows{{1, -5, "año'); DROP TABLE items; --", Digest{0, 255, 0}},
                                 {2, 0, std::nullopt, std::nullopt},
                                 {3, 0, "", std::nullopt},
                                 {0xFEDCBA9876543210, 1, std::string("a\0b", 3), Digest{1}}};
    ASSERT_TRUE(items->insert(Item(2, 9, "replaced", Digest{9})));
    for (const auto& row : rows)
        ASSERT_TRUE(items->insert(row));
    ASSERT_TRUE(database.close());
    open();

    for (const auto& row : rows) {
        Item loaded(7, 7, "stale", Digest{7});
        EXPECT_EQ(items->get(static_cast<std::uint64_t>(row.id), loaded), Lookup::Found);
        EXPECT_EQ(loaded, row);
    }
    EXPECT_EQ(items->get(4U, description), Lookup::Missing);
    EXPECT_EQ(sqlite("SELECT parent, hex(hash), typeof(name) FROM items WHERE id IN (1, 2)"),
              "-5|00FF00|text\n0||null\n");
}

TEST_F(DatabaseTest, SearchesRemovesAndTruncates) {
    for (const Item& row : {Item(4, 1, "d", Digest{0, 1}), Item(2, 1, "b", Digest{0, 2}), Item(3, 2, "b"),
                            Item(1, 1, "a", Digest{0, 1})})
        ASSERT_TRUE(items->insert(row));

    EXPECT_THAT(search(Item::Parent, 1U, 2), ElementsAre(1, 2));
    EXPECT_THAT(search(Item::Parent, 1U), ElementsAre(1, 2, 4));
    EXPECT_THAT(search(Item::Name, "b"), ElementsAre(2, 3));
    EXPECT_THAT(search(Item::Hash, Digest{0, 1}), ElementsAre(1, 4));
    EXPECT_THAT(search(Item::Hash, Digest{}), IsEmpty());

    EXPECT_TRUE(items->remove(2U));
    EXPECT_TRUE(items->remove(2U));
    EXPECT_THAT(search(DatabaseImpl::anyColumn, {}), ElementsAre(1, 3, 4));
    EXPECT_TRUE(items->truncate());
    EXPECT_THAT(search(DatabaseImpl::anyColumn, {}), IsEmpty());
}

TEST_F(DatabaseTest, SearchesUseTheDeclaredIndexes) {
    for (const auto& [column, type] :
         std::map<std::string, ColumnType>{{"parent", ColumnType::Integer}, {"hash", ColumnType::Blob}})
        EXPECT_THAT(
            sqlite("EXPLAIN QUERY PLAN SELECT * FROM items" + conditionOn(column, type) + " LIMIT ?2"),
            HasSubstr("USING INDEX items_" + column));
}

TEST_F(DatabaseTest, OnlyCommittedTransactionsReachTheFile) {
    EXPECT_FALSE(request(&DatabaseModule::commitTransaction));
    EXPECT_FALSE(request(&DatabaseModule::rollbackTransaction));

    EXPECT_TRUE(request(&DatabaseModule::beginTransaction));
    items->insert(Item(1));
    EXPECT_TRUE(request(&DatabaseModule::rollbackTransaction));

    database.beginTransaction();
    items->insert(Item(2));
    database.close();
    open();

    EXPECT_TRUE(request(&DatabaseModule::beginTransaction));
    items->insert(Item(3));
    EXPECT_FALSE(request(&DatabaseModule::beginTransaction));
    EXPECT_EQ(sqlite("SELECT id FROM items"), "");
    EXPECT_TRUE(request(&DatabaseModule::commitTransaction));
    EXPECT_EQ(sqlite("SELECT id FROM items"), "3\n");
}

TEST_F(DatabaseTest, FilesArePrivateAndGoWithTheCache) {
    database.close();
    fs::permissions(folder / "cache", fs::perms::all);
    fs::permissions(path, fs::perms::all);
    open();
    items->insert(Item(1));

    EXPECT_EQ(fs::status(folder / "cache").permissions(), fs::perms::owner_all);
    for (const auto* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(fs::status(path + suffix).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << suffix;

    // A second connection keeps SQLite from removing the side files itself.
    SQLiteDatabase other(nullptr, nullptr);
    ASSERT_TRUE(other.open(path, {&description}));
    EXPECT_TRUE(database.remove());
    EXPECT_TRUE(fs::is_empty(folder / "cache"));
    EXPECT_FALSE(database.remove());
}

TEST_F(DatabaseTest, LeavesAShortLogForOneSessionUnlessARowWasDeleted) {
    const auto reopenFindsLog = [this] {
        EXPECT_TRUE(database.close());
        const bool found = fs::exists(path + "-wal");
        open();
        return found;
    };
    items->insert(Item(1));
    EXPECT_TRUE(reopenFindsLog());
    items->insert(Item(2));
    EXPECT_FALSE(reopenFindsLog());
    items->remove(2U);
    EXPECT_FALSE(reopenFindsLog());
    EXPECT_EQ(sqlite("SELECT id FROM items"), "1\n");
}

TEST_F(DatabaseTest, TheLogIsCopiedBackBesideTheWriter) {
    // Past the length at which the log is copied back, far below the one at which the writer would copy it.
    commitLargeRows(100);

    // Nothing is written from here on: the file grows only by the copy, which the writer leaves to another
    // thread.
    constexpr std::uintmax_t pagesCopiedBack = 8192 * 4096;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (fs::file_size(path) < pagesCopiedBack && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(fs::file_size(path), pagesCopiedBack);

    // The copying connection closes first, so the writer's is the last and takes the log with it.
    ASSERT_TRUE(database.close());
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_EQ(sqlite("SELECT count(*), sum(length(name)) = count(*) * 3000 FROM items"), "10000|1\n");
}

TEST_F(DatabaseTest, TheLogStaysBoundedUnderSteadyCommits) {
    // The copies beside the commits never reach the log's end, so it would grow with every one of them.
    commitLargeRows(400);
    constexpr std::uintmax_t frameBytes = 24 + 4096;
    constexpr std::uintmax_t longestLog = (4 * 8192 + 2 * rowsInALargeCommit) * frameBytes;
    EXPECT_LE(fs::file_size(path + "-wal"), longestLog);
    ASSERT_TRUE(database.close());
    EXPECT_EQ(sqlite("SELECT count(*) FROM items"), "40000\n");
}

TEST_F(DatabaseTest, RefusesUnsafeOrBrokenFilesAndStaysClosed) {
    fs::create_directory(folder / "shared");
    fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(folder.write("victim", ""), folder / "link");
    folder.write("garbage", noise(5000));
    std::vector<std::string> names{"missing/too/file", "shared/file", "link", "garbage"};
    fs::create_directory(folder / "foreign");
    if (::chown((folder / "foreign").c_str(), ::geteuid() + 1, ::getegid()) == 0)
        names.push_back("foreign/file");

    for (const auto& name : names) {
        EXPECT_FALSE(database.open(folder / name, {&description})) << name;
        EXPECT_FALSE(database.close()) << name;
    }
    EXPECT_EQ(readFile(folder / "victim"), "");

    Item invalid;
    invalid.table = "table";
    EXPECT_FALSE(database.open(path, {&description, &invalid}));
    EXPECT_EQ(database.table(description), nullptr);
    EXPECT_FALSE(request(&DatabaseModule::beginTransaction));
}

TEST_F(DatabaseTest, OperationsQueuedBehindTheRemovalFail) {
    database.close();
    TestLoop worker;
    TestLoop callbacks;
    SQLiteDatabase threaded(worker.get(), callbacks.get());
    items = worker.run([&] {
        threaded.open(path, {&description});
        return threaded.table(description);
    });

    Completion<bool> written;
    Completion<Lookup, std::thread::id> read;
    threaded.run([&] { return items->insert(Item(1)); }, written);
    threaded.execute([&] { threaded.remove(); });
    threaded.run(
        [&] {
            EXPECT_FALSE(items->insert(Item(1)));
            EXPECT_FALSE(items->search(Item::Parent, 0U, 1, {}));
            EXPECT_FALSE(items->remove(1U));
            EXPECT_FALSE(items->truncate());
            return items->get(1U, description);
        },
        [read](Lookup result) { read(result, std::this_thread::get_id()); });

    EXPECT_TRUE(written.wait());
    EXPECT_EQ(read.wait(), std::tuple(Lookup::Failed, callbacks->getThreadId()));
    worker.finish();
}

} // namespace
} // namespace corvane::test
