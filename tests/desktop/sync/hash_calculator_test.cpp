#include "support/local_tree.h"
#include "support/temp_folder.h"
#include "sync/hash_calculator.h"

#include <QSignalSpy>

namespace corvane::test {
namespace {

QByteArray md4(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md4);
}

QByteArray hashOf(const QString& path) {
    HashCalculator calculator(path, false, true, true);
    calculator.run();
    return calculator.getHash();
}

TEST(HashCalculator, CoversThePathAndTheVisibleNamesAndContentsInOrder) {
    const TempFolder folder;
    writeTree(folder.path(), {{"b", "2"}, {"B", "1"}, {"a", "0"}, {"Sub/c", "3"}, {".hidden", "no"}});
    std::filesystem::create_directory_symlink(folder.path(), folder / "Sub/loop");
    const QByteArray path = QByteArray::fromStdString(folder / "");

    EXPECT_EQ(hashOf(path), md4(path + "a0B1b2Sub" + md4(path + "Subc3loop")));
    EXPECT_EQ(hashOf(path + "missing/"), "");
}

TEST(HashCalculator, ANewerOneStopsTheRunningOneOrGivesWay) {
    const TempFolder folder;
    const QString path = QString::fromStdString(folder / "");
    folder.write("file", "text");
    // Registered from its run to its destruction.
    HashCalculator first(path, false, true, true);
    first.run();

    for (int attempt = 0; attempt < 2; ++attempt) {
        HashCalculator modest(path, false, true, false);
        const QSignalSpy results(&modest, &HashCalculator::hashCalculated);
        modest.run();
        EXPECT_EQ(results.count(), 0);
    }
    EXPECT_EQ(first.hashFolder(path), first.getHash());
    EXPECT_EQ(hashOf(path), first.getHash());
    EXPECT_EQ(first.hashFolder(path), "");
}

} // namespace
} // namespace corvane::test
