#pragma once

#include "filesystem/disk.h"
#include "filesystem/file.h"
#include "loop/deliver.h"
#include "loop/module.h"
#include "loop/worker_pool.h"

namespace corvane {

struct FolderEntry {
    std::string name;
    std::optional<FileStatus> status; ///< None if it cannot be read, as for a link that leads nowhere.
};

/// A hash is 32 bytes long, or empty where the file has none: an empty file has neither, and only a file of
/// more than 32 MiB has a sparse hash.
struct FileHashes {
    std::vector<std::uint8_t> fullHash;
    std::vector<std::uint8_t> sparseHash;
    std::uint64_t size = 0;
    std::uint64_t mtime = 0;
};

/// Local files and folders, without blocking the caller. Calls come from any thread; each callback runs once,
/// on the callback loop, and may be empty. A failure is false, null or no value.
class FilesystemModule : public Module {
public:
    using ResultCallback = File::ResultCallback;
    using BytesCallback = File::BytesCallback;
    using FileCallback = std::function<void(std::shared_ptr<File> file)>;
    using StatusCallback = std::function<void(std::optional<FileStatus> status)>;
    using EntriesCallback = std::function<void(std::optional<std::vector<FolderEntry>> entries)>;
    using HashCallback = std::function<void(std::optional<FileHashes> hashes)>;

    /// Without a disk it works on the system's.
    FilesystemModule(Loop* loop, Loop* callbackLoop, std::shared_ptr<Disk> disk = nullptr);
    ~FilesystemModule() override;

    // Short operations, run on the worker loop in the order of the calls. `Disk` has their rules.
    void stat(std::string path, StatusCallback done);
    void openReadAccess(std::string path, FileCallback done);
    void openWriteAccess(std::string path, FileCallback done);
    void openReadWriteAccess(std::string path, FileCallback done);
    void rename(std::string from, std::string to, ResultCallback done);
    void remove(std::string path, ResultCallback done);
    void mkdir(std::string path, ResultCallback done);
    /// Creates every folder along the path.
    void recursiveMkdir(std::string path, ResultCallback done);
    void rmdir(std::string path, ResultCallback done);

    // Long operations, run side by side on the worker threads and in no order.
    void copy(std::string from, std::string to, ResultCallback done);
    /// A folder's entries, sorted by name, each with its status.
    void scandir(std::string path, EntriesCallback done);
    void readFile(std::string path, BytesCallback done);
    /// True only if the file now holds exactly these bytes; otherwise it is as it was.
    void writeFile(std::string path, std::vector<std::uint8_t> bytes, ResultCallback done);
    /// Both hashes, from all the file's bytes.
    void signFile(std::string path, HashCallback done);
    /// The sparse hash alone.
    void sparseHashFile(std::string path, HashCallback done);
    /// What an upload needs: the full hash of a file of at most 32 MiB, the sparse hash of a larger one.
    void hashFile(std::string path, HashCallback done);

    /// Runs `work()` on the worker loop and hands what it returns to `done`, on the callback loop.
    template <class Work, class Done>
    void runInOrder(Work work, Done done) {
        execute(workThenDeliver(std::move(work), callbackLoop, std::move(done)));
    }

    /// The same on one of the worker threads: several steps, such as open, read and hash, for one round trip.
    template <class Work, class Done>
    void runInParallel(Work work, Done done) {
        workers.post(workThenDeliver(std::move(work), callbackLoop, std::move(done)));
    }

    const std::shared_ptr<Disk>& getDisk() const { return disk; }

private:
    enum class Hashes { Both, Sparse, BySize };
    class Hashing;

    void open(std::string path, FileAccess access, FileCallback done);
    void hash(std::string path, Hashes wanted, HashCallback done);

    Loop* callbackLoop;
    std::shared_ptr<Disk> disk;
    WorkerPool workers; // Last, so that its threads end before what they use.
};

} // namespace corvane
