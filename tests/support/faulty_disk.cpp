#include "support/faulty_disk.h"

#include <algorithm>

namespace corvane::test {

class FaultyDisk::FaultyFile final : public DiskFile {
public:
    FaultyFile(FaultyDisk& disk, std::unique_ptr<DiskFile> file, std::string path)
        : disk(disk), file(std::move(file)), path(std::move(path)) {}

    std::size_t readSome(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        if (!disk.allows(Operation::Read, path, offset))
            return 0;
        return file->readSome(offset, bytes.first(limited(bytes.size())));
    }

    std::size_t writeSome(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (!disk.allows(Operation::Write, path, offset))
            return 0;
        return file->writeSome(offset, bytes.first(disk.takeSpace(limited(bytes.size()))));
    }

    std::optional<FileStatus> stat() override { return file->stat(); }
    bool truncate(std::uint64_t size) override { return file->truncate(size); }
    bool setPermissions(std::uint32_t permissions) override { return file->setPermissions(permissions); }
    bool sync() override { return file->sync(); }
    bool close() override { return file->close() && disk.allows(Operation::Close, path); }

private:
    std::uint64_t limited(std::uint64_t size) const { return std::min(size, disk.transferLimit.load()); }

    FaultyDisk& disk;
    std::unique_ptr<DiskFile> file;
    std::string path;
};

void FaultyDisk::intercept(Hook hook) {
    const std::lock_guard lock(mutex);
    hooks.push_back(std::move(hook));
}

void FaultyDisk::fail(Operation operation, std::string text) {
    intercept([operation, text = std::move(text)](Operation seen, const std::string& path, std::uint64_t) {
        return seen != operation || path.find(text) == std::string::npos;
    });
}

void FaultyDisk::fillAfter(std::uint64_t bytes) {
    const std::lock_guard lock(mutex);
    freeSpace = bytes;
}

void FaultyDisk::mend() {
    const std::lock_guard lock(mutex);
    hooks.clear();
    freeSpace = unlimited;
    transferLimit = unlimited;
}

std::unique_ptr<DiskFile> FaultyDisk::openFile(const std::string& path, FileAccess access) {
    auto file = allows(Operation::Open, path) ? LibuvFilesystem::openFile(path, access) : nullptr;
    return file ? std::make_unique<FaultyFile>(*this, std::move(file), path) : nullptr;
}

std::optional<FileStatus> FaultyDisk::statFile(const std::string& path) {
    return allows(Operation::Stat, path) ? LibuvFilesystem::statFile(path) : std::nullopt;
}

bool FaultyDisk::renameFile(const std::string& from, const std::string& to) {
    return allows(Operation::Rename, to) && LibuvFilesystem::renameFile(from, to);
}

bool FaultyDisk::removeFile(const std::string& path) {
    return allows(Operation::Remove, path) && LibuvFilesystem::removeFile(path);
}

bool FaultyDisk::createFolder(const std::string& path) {
    return allows(Operation::CreateFolder, path) && LibuvFilesystem::createFolder(path);
}

std::optional<std::vector<std::string>> FaultyDisk::scanFolder(const std::string& path) {
    return allows(Operation::Scan, path) ? LibuvFilesystem::scanFolder(path) : std::nullopt;
}

bool FaultyDisk::allows(Operation operation, const std::string& path, std::uint64_t offset) {
    // Hooks run unlocked, so that one may hold its operation back or change the faults.
    std::unique_lock lock(mutex);
    const auto current = hooks;
    lock.unlock();
    return std::ranges::all_of(current, [&](const Hook& hook) { return hook(operation, path, offset); });
}

std::uint64_t FaultyDisk::takeSpace(std::uint64_t wanted) {
    const std::lock_guard lock(mutex);
    const auto granted = std::min(wanted, freeSpace);
    freeSpace -= granted;
    return granted;
}

} // namespace corvane::test
