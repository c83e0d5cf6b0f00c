#include "data/mutable_account_data.h"
#include "data/mutable_billing_data.h"
#include "data/mutable_node_data.h"
#include "data/mutable_transfer_data.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

/// The table's name and its columns; a text is marked with '$', a blob with '#' and an index with '*'.
std::string describe(const DatabaseRecord& row) {
    auto text = std::string(row.getTableName()) + ":";
    for (int column = 0; column < row.getColumnCount(); ++column) {
        text.append(" ").append(row.getColumnNames()[column]);
        text += std::array{"", "$", "#"}[toNumber(row.getColumnTypes()[column])];
        if (std::ranges::count(row.getIndexColumns(), column) > 0)
            text += '*';
    }
    return text;
}

// Caches on users' disks have these layouts.
TEST(TableRow, TheCacheFormatIsFixed) {
    EXPECT_EQ(
        describe(MutableNodeData()),
        "nodes: id type name$ key# metadata# shash#* fhash#* size parent* filesystem ctime mtime flags "
        "device$ stime cron$ lpath$ status message$ contact$ subject$ full inbox$ inboxKey# extranumber "
        "extradata# ftime nfolders nfiles ntrerror depth crypto external synced tag pubhandle#");
    EXPECT_EQ(
        describe(MutableAccountInfoData()),
        "account: id type name$ ctime tstorage ustorage rtime period amount discount credit pmethod plan$ "
        "nif$ status referrercode$ balance upgrades isreseller features crypto accesslevel");
    EXPECT_EQ(describe(MutableUserInfoData()), "users: id ctime email$* firstname$ lastname$ mfauth");
}

void load(const DatabaseRecord& stored, DatabaseRecord& loaded) {
    for (int column = 0; column < stored.getColumnCount(); ++column) {
        switch (stored.getColumnTypes()[column]) {
        case ColumnType::Integer: loaded.setInteger(column, stored.getInteger(column)); break;
        case ColumnType::Text: loaded.setText(column, stored.getText(column)); break;
        case ColumnType::Blob: loaded.setBlob(column, stored.getBlob(column)); break;
        }
    }
}

TEST(TableRow, ASnapshotComesBackAsItWasStored) {
    MutableNodeData stored;
    stored.setType(NodeType::Snapshot);
    stored.setFilesystem(UINT64_MAX);
    stored.setFlags(0x102);
    stored.setKey(Bytes{1, 2});
    stored.setFullHash(Bytes{});
    stored.setDevice("laptop");
    stored.setCronExpression("0 0 3 * * *");
    stored.setStartTime(-5);
    stored.setFileCount(7);
    stored.setStatus(1);
    stored.setMaxSnapshots(10);
    constexpr int statusColumn = 17;
    EXPECT_EQ(stored.getInteger(statusColumn), 2561);

    MutableNodeData loaded;
    load(stored, loaded);

    EXPECT_EQ(loaded.getFilesystem(), UINT64_MAX);
    EXPECT_TRUE(loaded.isShared());
    EXPECT_EQ(loaded.getCrypto(), 2);
    EXPECT_EQ(loaded.getKey(), (Bytes{1, 2}));
    EXPECT_EQ(loaded.getFullHash(), Bytes{});
    EXPECT_EQ(loaded.getSparseHash(), std::nullopt);
    EXPECT_EQ(loaded.getDevice(), "laptop");
    EXPECT_EQ(loaded.getSnapshotInfo().cronExpression, "0 0 3 * * *");
    EXPECT_EQ(loaded.getLocalPath(), std::nullopt);
    EXPECT_EQ(loaded.getStartTime(), -5);
    EXPECT_EQ(loaded.getFileCount(), 7);
    EXPECT_FALSE(loaded.isEnabled());
    EXPECT_EQ(loaded.getMaxSnapshots(), 10);
}

TEST(TableRow, ALoadedFileAllocatesNoDetails) {
    MutableNodeData stored;
    stored.setType(NodeType::File);
    MutableNodeData loaded;
    load(stored, loaded);

    const NodeData blank;
    EXPECT_EQ(&loaded.getBackupInfo(), &blank.getBackupInfo());
}

TEST(TableRow, ColumnsOfAnotherTypeOrOutOfRangeAreIgnored) {
    MutableUserInfoData user;
    user.setEmail("ann@example.com");
    for (const int column : {MutableUserInfoData::emailColumn, -1, user.getColumnCount()}) {
        user.setInteger(column, 1);
        user.setBlob(column, std::nullopt);
        EXPECT_EQ(user.getInteger(column), 0);
        EXPECT_FALSE(user.getBlob(column));
    }
    EXPECT_EQ(user.getEmail(), "ann@example.com");
    EXPECT_FALSE(user.getText(0));
}

TEST(TableRow, LoadingATransferIsNoRetry) {
    MutableTransferData stored;
    stored.setStatus(TransferStatus::Retrying);
    stored.setStatus(TransferStatus::Active);
    stored.setStatus(TransferStatus::Retrying);
    EXPECT_EQ(stored.getRetries(), 2);

    MutableTransferData loaded;
    load(stored, loaded);
    EXPECT_TRUE(loaded.isRetrying());
    EXPECT_EQ(loaded.getRetries(), 0);
}

} // namespace
} // namespace corvane
