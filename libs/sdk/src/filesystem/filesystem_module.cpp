#include "filesystem/filesystem_module.h"

#include "corvane/log.h"
#include "filesystem/disk_operations.h"

namespace corvane {

namespace {

std::optional<std::vector<FolderEntry>> listFolder(Disk& disk, const std::string& path) {
    auto names = disk.scanFolder(path);
    if (!names)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    entries.reserve(names->size());
    for (auto& name : *names) {
        const auto status = disk.statFile(path + '/' + name);
        entries.push_back({std::move(name), status});
    }
    return entries;
}

} // namespace

FilesystemModule::FilesystemModule(Loop* loop, Loop* callbackLoop, std::shared_ptr<Disk> disk)
    : Module(loop), callbackLoop(callbackLoop), disk(disk ? std::move(disk) : Disk::system()) {}

FilesystemModule::~FilesystemModule() {
    LOG_DEBUG("Deleting FilesystemModule");
}

void FilesystemModule::stat(std::string path, StatusCallback done) {
    LOG_DEBUG("[fs] Starting stat");
    runInOrder([this, path = std::move(path)] { return disk->statFile(path); }, std::move(done));
}

void FilesystemModule::openReadAccess(std::string path, FileCallback done) {
    open(std::move(path), FileAccess::Read, std::move(done));
}

void FilesystemModule::openWriteAccess(std::string path, FileCallback done) {
    open(std::move(path), FileAccess::Write, std::move(done));
}

void FilesystemModule::openReadWriteAccess(std::string path, FileCallback done) {
    open(std::move(path), FileAccess::ReadWrite, std::move(done));
}

void FilesystemModule::open(std::string path, FileAccess access, FileCallback done) {
    LOG_DEBUG("[fs] Starting open");
    runInOrder(
        [this, path = std::move(path), access] {
            auto file = disk->openFile(path, access);
            return file ? std::make_shared<File>(*this, std::move(file), path, access) : nullptr;
        },
        std::move(done));
}

void FilesystemModule::rename(std::string from, std::string to, ResultCallback done) {
    LOG_DEBUG("[fs] Starting rename");
    runInOrder([this, from = std::move(from), to = std::move(to)] { return disk->renameFile(from, to); },
               std::move(done));
}

void FilesystemModule::remove(std::string path, ResultCallback done) {
    LOG_DEBUG("[fs] Starting remove");
    runInOrder([this, path = std::move(path)] { return disk->removeFile(path); }, std::move(done));
}

void FilesystemModule::mkdir(std::string path, ResultCallback done) {
    LOG_DEBUG("[fs] Starting mkdir");
    runInOrder([this, path = std::move(path)] { return disk->createFolder(path); }, std::move(done));
}

void FilesystemModule::recursiveMkdir(std::string path, ResultCallback done) {
    LOG_DEBUG("[fs] Starting recursive mkdir for {}", path);
    runInOrder([this, path = std::move(path)] { return createFolders(*disk, path); }, std::move(done));
}

void FilesystemModule::rmdir(std::string path, ResultCallback done) {
    LOG_DEBUG("[fs] Starting rmdir");
    runInOrder([this, path = std::move(path)] { return disk->removeFolder(path); }, std::move(done));
}

void FilesystemModule::copy(std::string from, std::string to, ResultCallback done) {
    LOG_DEBUG("[fs] Starting copy");
    runInParallel([this, from = std::move(from), to = std::move(to)] { return disk->copyFile(from, to); },
                  std::move(done));
}

void FilesystemModule::scandir(std::string path, EntriesCallback done) {
    LOG_DEBUG("[fs] Starting scandir");
    runInParallel([this, path = std::move(path)] { return listFolder(*disk, path); }, std::move(done));
}

void FilesystemModule::readFile(std::string path, BytesCallback done) {
    LOG_DEBUG("[fs] Starting readFile for {}", path);
    runInParallel([this, path = std::move(path)] { return readWholeFile(*disk, path); }, std::move(done));
}

void FilesystemModule::writeFile(std::string path, std::vector<std::uint8_t> bytes, ResultCallback done) {
    LOG_DEBUG("[fs] Starting writeFile for {}", path);
    runInParallel(
        [this, path = std::move(path), bytes = std::move(bytes)] { return replaceFile(disk, path, bytes); },
        std::move(done));
}

} // namespace corvane
