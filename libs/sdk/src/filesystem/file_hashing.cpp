#include "crypto/integrity.h"
#include "filesystem/filesystem_module.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace corvane {

/// The hashing of one file. Its lanes run side by side and take one block at a time, queueing again after
/// each, so that a large file holds up no other work. The last lane to end folds the digests.
class FilesystemModule::Hashing : public std::enable_shared_from_this<Hashing> {
public:
    Hashing(FilesystemModule& filesystem, HashCallback done)
        : filesystem(filesystem), done(std::move(done)) {}

    void start(const std::string& path, Hashes wanted) {
        file = filesystem.disk->openFile(path, FileAccess::Read);
        const auto found = file ? file->stat() : std::nullopt;
        if (!found)
            return answer(std::nullopt);
        status = *found;
        chooseBlocks(wanted);

        const auto laneCount = std::clamp<std::size_t>(blocks.size(), 1, filesystem.workers.getThreadLimit());
        runningLanes = laneCount;
        for (std::size_t lane = 1; lane < laneCount; ++lane)
            queueLane();
        runLane();
    }

private:
    void chooseBlocks(Hashes wanted) {
        blocks = integrity::sparseBlocks(status.size);
        wholeFile = wanted == Hashes::Both || (wanted == Hashes::BySize && blocks.empty());
        if (wholeFile) {
            blocks.resize(integrity::blockCount(status.size));
            std::iota(blocks.begin(), blocks.end(), std::uint64_t{0});
        }
        digests.resize(blocks.size());
    }

    void queueLane() {
        filesystem.workers.post([self = shared_from_this()] { self->runLane(); });
    }

    void runLane() {
        if (const auto position = nextPosition++; position < blocks.size() && !hashBlock(position))
            failed = true;
        if (!failed && nextPosition < blocks.size())
            queueLane();
        else if (--runningLanes == 0)
            answer(failed ? std::nullopt : std::optional(foldDigests()));
    }

    bool hashBlock(std::size_t position) {
        const auto length = integrity::blockLength(status.size, blocks[position]);
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(length);
        const std::span block(buffer.get(), length);
        if (!file->read(blocks[position] * integrity::blockSize, block))
            return false;
        digests[position] = integrity::digestBlock(block);
        return true;
    }

    FileHashes foldDigests() const {
        FileHashes hashes{.size = status.size, .mtime = status.mtime};
        if (!wholeFile) {
            hashes.sparseHash = fold(digests);
            return hashes;
        }
        std::vector<integrity::Digest> chosen;
        for (const auto block : integrity::sparseBlocks(status.size))
            chosen.push_back(digests[block]);
        hashes.fullHash = fold(digests);
        hashes.sparseHash = fold(chosen);
        return hashes;
    }

    static Bytes fold(std::span<const integrity::Digest> parts) {
        return parts.empty() ? Bytes() : integrity::foldDigests(parts);
    }

    void answer(std::optional<FileHashes> hashes) {
        file.reset();
        deliver(filesystem.callbackLoop, std::move(done), std::move(hashes));
    }

    FilesystemModule& filesystem;
    HashCallback done;
    std::unique_ptr<DiskFile> file;
    FileStatus status;
    bool wholeFile = false;
    std::vector<std::uint64_t> blocks;
    std::vector<integrity::Digest> digests; ///< One for each of `blocks`, written by the lane that took it.
    std::atomic<std::size_t> nextPosition = 0;
    std::atomic<std::size_t> runningLanes = 0;
    std::atomic<bool> failed = false;
};

void FilesystemModule::signFile(std::string path, HashCallback done) {
    hash(std::move(path), Hashes::Both, std::move(done));
}

void FilesystemModule::sparseHashFile(std::string path, HashCallback done) {
    hash(std::move(path), Hashes::Sparse, std::move(done));
}

void FilesystemModule::hashFile(std::string path, HashCallback done) {
    hash(std::move(path), Hashes::BySize, std::move(done));
}

void FilesystemModule::hash(std::string path, Hashes wanted, HashCallback done) {
    workers.post([hashing = std::make_shared<Hashing>(*this, std::move(done)), path = std::move(path),
                  wanted] { hashing->start(path, wanted); });
}

} // namespace corvane
