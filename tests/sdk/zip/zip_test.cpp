#include "platform/memory_usage.h"
#include "zip/rilo_zip.h"
#include "zip/zip_writer.h"

#include "support/command.h"
#include "support/faulty_disk.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using Operation = FaultyDisk::Operation;
using testing::HasSubstr;
using testing::Not;

constexpr std::size_t mebibyte = 1024 * 1024;

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class ZipTest : public testing::Test {
protected:
    ~ZipTest() override { loop.finish(); }

    int call(auto method, auto... arguments) {
        Completion<int> done;
        (zip.*method)(std::move(arguments)..., done);
        return done.wait();
    }

    /// Asks for an entry without waiting for any answer, and leaves it open.
    void startEntry(int archive, std::string name, std::string_view content) {
        constexpr std::size_t chunkSize = 100'000;
        zip.openEntry(archive, std::move(name), {});
        for (std::size_t offset = 0; offset < content.size(); offset += chunkSize)
            zip.writeEntry(archive, bytes(content.substr(offset, chunkSize)), {});
    }

    void addEntry(int archive, std::string name, std::string_view content) {
        startEntry(archive, std::move(name), content);
        zip.closeEntry(archive, {});
    }

    bool isSound() { return runCommand({"unzip", "-tqq", path}).status == 0; }
    std::string names() { return runCommand({"env", "LC_ALL=C.UTF-8", "unzip", "-Z1", path}).output; }
    std::string extract(std::string name) { return runCommand({"unzip", "-p", path, name}).output; }

    TempFolder folder;
    std::string path = folder / "archive.zip";
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    TestLoop loop;
    RiloZip zip{loop.get(), nullptr, disk};
};

TEST_F(ZipTest, UnzipReadsWhatWasWrittenOverALongerFile) {
    folder.write("archive.zip", noise(3 * mebibyte));
    const auto random = noise(mebibyte + 1);
    const std::string text(2 * mebibyte, 'a');
    const int archive = call(&ZipModule::open, path);
    for (const auto* name : {"año", "b/", "c\\"})
        zip.addFolder(archive, name, {});
    addEntry(archive, "b\\random", random);
    addEntry(archive, "empty", "");
    addEntry(archive, "text", text);
    ASSERT_EQ(call(&ZipModule::close, archive), ZipResult::Success);

    EXPECT_TRUE(isSound());
    EXPECT_EQ(names(), "año/\nb/\nc/\nb/random\nempty\ntext\n");
    EXPECT_TRUE(extract("b/random") == random);
    EXPECT_TRUE(extract("text") == text);
    EXPECT_LT(fs::file_size(path), mebibyte + 10'000);
}

TEST_F(ZipTest, AnEmptyArchiveIsItsEndRecords) {
    ASSERT_EQ(call(&ZipModule::close, call(&ZipModule::open, path)), ZipResult::Success);
    EXPECT_EQ(fs::file_size(path), 98U);
}

TEST_F(ZipTest, UnfinishedEntriesAreLeftOut) {
    const auto secret = noise(mebibyte);
    const int archive = call(&ZipModule::open, path);
    startEntry(archive, "small and cut", "abc");
    addEntry(archive, "whole", "content");
    startEntry(archive, "large and cut", secret);
    ASSERT_EQ(call(&ZipModule::close, archive), ZipResult::Success);

    EXPECT_TRUE(isSound());
    EXPECT_EQ(names(), "whole\n");
    EXPECT_EQ(extract("whole"), "content");
    EXPECT_THAT(readFile(path), Not(HasSubstr("and cut")));
}

TEST(ZipNames, CannotLeadOutOfTheTargetFolder) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/etc/passwd", "etc/passwd"},
        {"..\\..\\a", "a"},
        {"a/../.././b//c", "a/b/c"},
        {"C:\\Users\\a", "Users/a"},
        {"/./c:d:../a", "a"},
        {"a/c:/..b/.../", "a/c:/..b/.../"},
        {std::string("..\0/a", 5), ".._/a"},
        {std::string(65535, 'n'), std::string(65535, 'n')},
        {std::string(65536, 'n'), ""},
        {"a/..", ""},
        {"../", ""},
        {"", ""}};
    for (const auto& [name, safe] : cases)
        EXPECT_TRUE(zip::safeEntryName(name) == safe) << name.substr(0, 20);
}

TEST_F(ZipTest, RefusesWhatCannotBeDone) {
    EXPECT_EQ(call(&ZipModule::open, folder / "missing/archive.zip"), ZipResult::NoArchive);
    const int archive = call(&ZipModule::open, path);
    EXPECT_EQ(call(&ZipModule::openEntry, archive, std::string(65536, 'n')), ZipResult::InvalidName);
    EXPECT_LT(call(&ZipModule::writeEntry, archive, bytes("x")), 0);
    EXPECT_LT(call(&ZipModule::closeEntry, archive), 0);

    EXPECT_EQ(call(&ZipModule::abort, archive), ZipResult::Abandoned);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(call(&ZipModule::openEntry, archive, "a"), ZipResult::NoArchive);
    EXPECT_EQ(call(&ZipModule::close, archive), ZipResult::NoArchive);
    EXPECT_EQ(call(&ZipModule::abort, archive), ZipResult::NoArchive);
}

TEST_F(ZipTest, AFullDiskFailsAtOnceAndForGood) {
    const int archive = call(&ZipModule::open, path);
    disk->fillAfter(1000);
    zip.openEntry(archive, "file", {});
    // The failure shows here only because the data goes to the disk as it comes.
    EXPECT_EQ(call(&ZipModule::writeEntry, archive, bytes(noise(mebibyte))), ZipResult::DataFailed);
    disk->mend();
    EXPECT_EQ(call(&ZipModule::writeEntry, archive, bytes("more")), ZipResult::Abandoned);
    EXPECT_EQ(call(&ZipModule::close, archive), ZipResult::Abandoned);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(ZipTest, AFailedCloseKeepsTheOldFile) {
    folder.write("archive.zip", "precious");
    for (const auto operation : {Operation::Write, Operation::Close, Operation::Rename}) {
        const int archive = call(&ZipModule::open, path);
        disk->fail(operation);
        addEntry(archive, "file", "content");
        EXPECT_LT(call(&ZipModule::close, archive), 0);
        disk->mend();
    }
    EXPECT_EQ(readFile(path), "precious");
    EXPECT_EQ(disk->scanFolder(folder.path()).value().size(), 1U);
}

TEST_F(ZipTest, HoldsMoreEntriesThanSixteenBitsCount) {
    constexpr int count = 65'537;
    const auto file = disk->openFile(path, FileAccess::Write);
    ZipWriter writer(*file);
    for (int index = 0; index < count; ++index) {
        writer.openEntry(std::to_string(index));
        writer.closeEntry();
    }
    ASSERT_TRUE(writer.finish());
    EXPECT_TRUE(isSound());
    EXPECT_EQ(std::ranges::count(names(), '\n'), count);
}

/// Leaves a hole in place of each write of zeros alone.
class SparseFile final : public DiskFile {
public:
    explicit SparseFile(std::unique_ptr<DiskFile> file) : file(std::move(file)) {}

    std::size_t writeSome(std::uint64_t offset, std::span<const std::uint8_t> data) override {
        const bool isZero = data[0] == 0 && std::equal(data.begin() + 1, data.end(), data.begin());
        return isZero ? data.size() : file->writeSome(offset, data);
    }
    std::size_t readSome(std::uint64_t offset, std::span<std::uint8_t> data) override {
        return file->readSome(offset, data);
    }
    std::optional<FileStatus> stat() override { return file->stat(); }
    bool truncate(std::uint64_t size) override { return file->truncate(size); }
    bool setPermissions(std::uint32_t permissions) override { return file->setPermissions(permissions); }
    bool sync() override { return file->sync(); }
    bool close() override { return file->close(); }

private:
    std::unique_ptr<DiskFile> file;
};

TEST_F(ZipTest, HoldsSizesAndOffsetsBeyondThirtyTwoBitsInLittleMemory) {
    constexpr std::uint64_t mebibytes = 4097;
    SparseFile file(disk->openFile(path, FileAccess::Write));
    ZipWriter writer(file, ZipWriter::storeLevel);
    const std::vector<std::uint8_t> zeros(mebibyte);
    const std::uint64_t mebibytesBefore = getCurrentMemoryUsage();
    writer.openEntry("huge");
    for (std::uint64_t index = 0; index < mebibytes; ++index)
        writer.writeEntry(zeros);
    EXPECT_LT(getCurrentMemoryUsage(), mebibytesBefore + mebibytes / 64);
    writer.closeEntry();
    writer.openEntry("behind");
    writer.writeEntry(bytes("far away"));
    writer.closeEntry();
    ASSERT_TRUE(writer.finish());

    const auto size = std::to_string(mebibytes * mebibyte);
    EXPECT_THAT(runCommand({"unzip", "-v", path}).output, testing::ContainsRegex(size + " +Stored +" + size));
    EXPECT_EQ(runCommand({"unzip", "-tqq", path, "behind"}).status, 0);
    EXPECT_EQ(extract("behind"), "far away");
}

} // namespace
} // namespace corvane::test
