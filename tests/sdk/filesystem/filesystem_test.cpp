#include "filesystem/filesystem_module.h"

#include "crypto/integrity.h"
#include "support/faulty_disk.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <utime.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using Operation = FaultyDisk::Operation;
using integrity::blockSize;

Bytes bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class FilesystemTest : public testing::Test {
protected:
    ~FilesystemTest() override {
        worker.finish();
        callbacks.finish();
    }

    /// Calls an operation and waits for its answer, which must come on the callback loop.
    template <class Result, class Target, class Method, class... Arguments>
    Result call(Target& target, Method method, Arguments... arguments) {
        Completion<Result> done;
        (target.*method)(std::move(arguments)..., [this, done](Result result) {
            EXPECT_EQ(std::this_thread::get_id(), callbacks->getThreadId());
            done(std::move(result));
        });
        return done.wait();
    }

    bool succeeds(auto method, auto... arguments) { return call<bool>(files, method, arguments...); }
    auto open(auto method, std::string path) { return call<std::shared_ptr<File>>(files, method, path); }
    auto hashes(auto method, std::string path) {
        return call<std::optional<FileHashes>>(files, method, path);
    }
    auto stat(std::string path) {
        return call<std::optional<FileStatus>>(files, &FilesystemModule::stat, path);
    }
    auto read(std::string path) {
        return call<std::optional<Bytes>>(files, &FilesystemModule::readFile, path);
    }
    auto list(std::string path) {
        return call<std::optional<std::vector<FolderEntry>>>(files, &FilesystemModule::scandir, path);
    }

    TempFolder folder;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    TestLoop worker;
    TestLoop callbacks;
    FilesystemModule files{worker.get(), callbacks.get(), disk};
};

TEST_F(FilesystemTest, FileOperationsRunInOrderAndKeepWhatTheyDoNotTouch) {
    const auto path = folder.write("año\\file", "0123456789");
    const auto file = open(&FilesystemModule::openReadWriteAccess, path);
    const auto readAt = [&](std::uint64_t offset, std::size_t size) {
        return call<std::optional<Bytes>>(*file, &File::read, offset, size);
    };
    disk->limitTransfers(2);

    file->write(2, bytes("abcde"), {});
    EXPECT_EQ(readAt(1, 9), bytes("1abcde789"));
    EXPECT_EQ(readAt(10, 0), Bytes());
    EXPECT_EQ(readAt(8, 3), std::nullopt);
    EXPECT_EQ(readAt(~0ULL, 1), std::nullopt);

    constexpr std::uint64_t beyond32Bits = 5ULL << 30;
    file->write(beyond32Bits, bytes("far"), {});
    EXPECT_EQ(readAt(beyond32Bits, 3), bytes("far"));

    file->truncate(8, {});
    EXPECT_TRUE(call<bool>(*file, &File::close));
    EXPECT_FALSE(call<bool>(*file, &File::write, 0, bytes("late")));
    EXPECT_EQ(readFile(path), "01abcde7");
}

TEST_F(FilesystemTest, AWriteCutShortFails) {
    const auto file = open(&FilesystemModule::openWriteAccess, folder / "file");
    disk->fillAfter(5);
    EXPECT_TRUE(call<bool>(*file, &File::write, 0, bytes("abc")));
    EXPECT_FALSE(call<bool>(*file, &File::write, 3, bytes("def")));
}

TEST_F(FilesystemTest, AbortDeletesOnlyAFileOpenedForWriting) {
    const auto path = folder.write("file", "data");
    EXPECT_TRUE(call<bool>(*open(&FilesystemModule::openReadAccess, path), &File::abort));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(call<bool>(*open(&FilesystemModule::openWriteAccess, path), &File::abort));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FilesystemTest, OnlyRegularFilesAreOpened) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const auto& path : {folder / "pipe", folder / ".", folder / "missing/file"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(open(&FilesystemModule::openReadAccess, path), nullptr);
        EXPECT_EQ(open(&FilesystemModule::openWriteAccess, path), nullptr);
        EXPECT_EQ(read(path), std::nullopt);
        EXPECT_FALSE(hashes(&FilesystemModule::hashFile, path));
        EXPECT_FALSE(succeeds(&FilesystemModule::writeFile, path, bytes("x")));
        EXPECT_FALSE(succeeds(&FilesystemModule::copy, path, folder / "copy"));
    }
}

TEST_F(FilesystemTest, ListingTellsKindsAndLinkLoopsApart) {
    const utimbuf times{.actime = 1, .modtime = 1'700'000'000};
    ::utime(folder.write("tree/file", "abc").c_str(), &times);
    fs::create_symlink("nowhere", folder / "tree/broken");
    fs::create_directory_symlink(".", folder / "tree/loop");
    ::mkfifo((folder / "tree/pipe").c_str(), 0600);
    fs::create_directory(folder / "tree/sub");

    const auto entries = list(folder / "tree").value();
    ASSERT_EQ(entries.size(), 5U);
    EXPECT_EQ(entries[0].name, "broken");
    EXPECT_FALSE(entries[0].status);
    const auto file = entries[1].status.value();
    EXPECT_EQ(std::tuple(file.kind, file.size, file.mtime), std::tuple(FileKind::File, 3U, 1'700'000'000U));
    EXPECT_EQ(entries[2].status.value().identity, stat(folder / "tree").value().identity);
    EXPECT_EQ(entries[3].status.value().kind, FileKind::Other);
    EXPECT_EQ(entries[4].status.value().kind, FileKind::Folder);
    EXPECT_NE(entries[4].status->identity, entries[2].status->identity);

    EXPECT_TRUE(list(folder / "tree/sub").value().empty());
    EXPECT_FALSE(list(folder / "missing"));
}

TEST_F(FilesystemTest, CreatesAndRemovesFolders) {
    const auto file = folder.write("file", "");
    EXPECT_FALSE(succeeds(&FilesystemModule::mkdir, folder / "a/b"));
    EXPECT_TRUE(succeeds(&FilesystemModule::recursiveMkdir, folder / "a//b/c/"));
    EXPECT_TRUE(succeeds(&FilesystemModule::mkdir, folder / "a/b"));
    for (const auto& path : {file, file + "/sub", std::string()})
        EXPECT_FALSE(succeeds(&FilesystemModule::recursiveMkdir, path)) << path;

    EXPECT_FALSE(succeeds(&FilesystemModule::rmdir, folder / "a/b"));
    EXPECT_TRUE(succeeds(&FilesystemModule::rmdir, folder / "a/b/c"));
    EXPECT_TRUE(succeeds(&FilesystemModule::rmdir, folder / "a/b/c"));
    EXPECT_TRUE(fs::is_empty(folder / "a/b"));
}

TEST_F(FilesystemTest, RenameReplacesButCopyDoesNot) {
    const auto first = folder.write("first", "1");
    const auto second = folder.write("second", "22");
    EXPECT_FALSE(succeeds(&FilesystemModule::copy, first, second));
    EXPECT_TRUE(succeeds(&FilesystemModule::copy, second, folder / "copy"));
    EXPECT_TRUE(succeeds(&FilesystemModule::rename, first, second));
    EXPECT_EQ(readFile(folder / "copy") + readFile(second), "221");
    EXPECT_FALSE(succeeds(&FilesystemModule::remove, first));
}

TEST_F(FilesystemTest, WriteFileLeavesExactlyTheNewBytes) {
    const auto path = folder / std::string(255, 'n');
    for (const auto* content : {"the first content", "shorter", ""}) {
        EXPECT_TRUE(succeeds(&FilesystemModule::writeFile, path, bytes(content)));
        EXPECT_EQ(read(path), bytes(content));
    }
    fs::permissions(path, fs::perms::owner_all);
    EXPECT_TRUE(succeeds(&FilesystemModule::writeFile, path, bytes("private")));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST_F(FilesystemTest, AFailedWriteFileKeepsTheOldFileAndLeavesNothing) {
    const auto path = folder.write("file", "precious");
    for (const auto operation :
         {Operation::Stat, Operation::Open, Operation::Write, Operation::Close, Operation::Rename}) {
        disk->fail(operation);
        EXPECT_FALSE(succeeds(&FilesystemModule::writeFile, path, bytes("new")));
        disk->mend();
    }
    disk->fillAfter(2);
    EXPECT_FALSE(succeeds(&FilesystemModule::writeFile, folder / "other", bytes("new")));
    EXPECT_EQ(readFile(path), "precious");
    EXPECT_EQ(list(folder.path()).value().size(), 1U);
}

TEST_F(FilesystemTest, ParallelHashesEqualThoseTakenInOrder) {
    const auto content = noise(32 * blockSize + 1);
    for (const std::uint64_t size :
         {0UL, 1UL, blockSize, 3 * blockSize + 7, 32 * blockSize, 32 * blockSize + 1}) {
        SCOPED_TRACE(size);
        const auto part = std::string_view(content).substr(0, size);
        const auto path = folder.write("file", part);
        FileSignature expected;
        expected.initialize(size);
        for (std::uint64_t offset = 0; offset < size; offset += blockSize)
            expected.addData(bytes(part.substr(offset, blockSize)));
        const auto full = expected.getFullHash().value_or(Bytes());
        const auto sparse = expected.getSparseHash().value_or(Bytes());

        const auto expect = [&](auto method, const Bytes& fullHash) {
            const auto result = hashes(method, path).value();
            EXPECT_EQ(result.fullHash, fullHash);
            EXPECT_EQ(result.sparseHash, sparse);
            EXPECT_EQ(std::tuple(result.size, result.mtime), std::tuple(size, stat(path)->mtime));
        };
        expect(&FilesystemModule::signFile, full);
        expect(&FilesystemModule::sparseHashFile, {});
        expect(&FilesystemModule::hashFile, size > 32 * blockSize ? Bytes() : full);
    }
}

TEST_F(FilesystemTest, ALargeFileIsSampledByThreadsSideBySide) {
    const auto path = folder.write("file", "");
    fs::resize_file(path, 1024 * blockSize);
    std::atomic<int> reads = 0;
    Completion<> secondRead;
    disk->intercept([&](Operation operation, const std::string&, std::uint64_t) {
        const int number = operation == Operation::Read ? ++reads : 0;
        if (number == 1)
            secondRead.wait();
        else if (number == 2)
            secondRead();
        return true;
    });
    EXPECT_TRUE(hashes(&FilesystemModule::hashFile, path));
    EXPECT_EQ(reads, 32);
}

TEST_F(FilesystemTest, AFileThatShrinksWhileItIsReadHasNoHash) {
    const auto path = folder.write("file", noise(5 * blockSize));
    disk->intercept([&](Operation operation, const std::string&, std::uint64_t) {
        if (operation == Operation::Read)
            fs::resize_file(path, 5 * blockSize - 1);
        return true;
    });
    EXPECT_FALSE(hashes(&FilesystemModule::signFile, path));
}

TEST_F(FilesystemTest, DestroyingTheModuleGivesUpLongWork) {
    const auto path = folder.write("file", "");
    fs::resize_file(path, 100'000 * blockSize);
    Completion<> started;
    disk->intercept([&](Operation operation, const std::string&, std::uint64_t offset) {
        if (operation == Operation::Read && offset == 0)
            started();
        return true;
    });
    FilesystemModule shortLived(nullptr, nullptr, disk);
    shortLived.signFile(path, [](auto) { ADD_FAILURE() << "the file was hashed to its end"; });
    started.wait();
}

} // namespace
} // namespace corvane::test
