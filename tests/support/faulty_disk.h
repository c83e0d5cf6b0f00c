#pragma once

#include "filesystem/libuv_filesystem.h"

#include <atomic>
#include <functional>
#include <limits>
#include <mutex>

namespace corvane::test {

/// The real disk, with faults that a test switches on from any thread. It must outlive the files it opens.
///
///     auto disk = std::make_shared<FaultyDisk>();
///     disk->fail(FaultyDisk::Operation::Read, "photo.jpg");
class FaultyDisk : public LibuvFilesystem {
public:
    enum class Operation { Open, Stat, Read, Write, Close, Rename, Remove, CreateFolder, Scan };

    /// Sees each operation before it runs, on the thread that runs it; returns false to make it fail.
    using Hook = std::function<bool(Operation operation, const std::string& path, std::uint64_t offset)>;

    static constexpr auto unlimited = std::numeric_limits<std::uint64_t>::max();

    void intercept(Hook hook);

    /// The operation fails on every path that contains the text.
    void fail(Operation operation, std::string text = {});

    /// The disk takes this many more bytes: the write that passes the mark is cut short, later ones fail.
    void fillAfter(std::uint64_t bytes);

    /// No single read or write moves more than this, as happens when a signal interrupts it.
    void limitTransfers(std::uint64_t bytes) { transferLimit = bytes; }

    /// Takes all faults away.
    void mend();

    std::unique_ptr<DiskFile> openFile(const std::string& path, FileAccess access) override;
    std::optional<FileStatus> statFile(const std::string& path) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool removeFile(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    std::optional<std::vector<std::string>> scanFolder(const std::string& path) override;

private:
    class FaultyFile;

    bool allows(Operation operation, const std::string& path, std::uint64_t offset = 0);
    std::uint64_t takeSpace(std::uint64_t wanted);

    std::mutex mutex;
    std::vector<Hook> hooks;
    std::uint64_t freeSpace = unlimited;
    std::atomic<std::uint64_t> transferLimit = unlimited;
};

} // namespace corvane::test
