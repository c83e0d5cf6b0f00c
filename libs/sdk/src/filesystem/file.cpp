#include "filesystem/file.h"

#include "corvane/log.h"
#include "filesystem/filesystem_module.h"

namespace corvane {

File::File(FilesystemModule& filesystem, std::shared_ptr<DiskFile> file, std::string path, FileAccess access)
    : Module(filesystem.getLoop()),
      filesystem(filesystem),
      file(std::move(file)),
      path(std::move(path)),
      access(access) {}

void File::read(std::uint64_t offset, std::size_t size, BytesCallback done) {
    LOG_DEBUG("[fs] Starting read of size {} at offset {}", size, offset);
    filesystem.runInOrder([file = file, offset, size] { return file->read(offset, size); }, std::move(done));
}

void File::write(std::uint64_t offset, std::vector<std::uint8_t> bytes, ResultCallback done) {
    LOG_DEBUG("[fs] Starting write of size {} at offset {}", bytes.size(), offset);
    filesystem.runInOrder(
        [file = file, offset, bytes = std::move(bytes)] { return file->write(offset, bytes); },
        std::move(done));
}

void File::truncate(std::uint64_t size, ResultCallback done) {
    LOG_DEBUG("[fs] Starting truncate to size {}", size);
    filesystem.runInOrder([file = file, size] { return file->truncate(size); }, std::move(done));
}

void File::close(ResultCallback done) {
    LOG_DEBUG("[fs] Starting close");
    filesystem.runInOrder([file = file] { return file->close(); }, std::move(done));
}

void File::abort(ResultCallback done) {
    LOG_DEBUG("[fs] Starting abort");
    if (access == FileAccess::Read)
        return close(std::move(done));
    close();
    filesystem.remove(path, std::move(done));
}

} // namespace corvane
