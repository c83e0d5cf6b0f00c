#pragma once

#include "filesystem/disk.h"
#include "loop/module.h"

#include <functional>

namespace corvane {

class FilesystemModule;

/// A file opened by the file-system module, which must outlive the calls. Operations may be asked for from
/// any thread and run in that order, so a close need not wait for the writes before it. Each keeps the file
/// alive until it has run; the last owner to let go closes it. Callbacks may be empty.
class File : public Module {
public:
    using ResultCallback = std::function<void(bool ok)>;
    using BytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>> bytes)>;

    File(FilesystemModule& filesystem, std::shared_ptr<DiskFile> file, std::string path, FileAccess access);

    /// A read that comes back short has failed.
    void read(std::uint64_t offset, std::size_t size, BytesCallback done);
    /// True only if all the bytes were written. Move them in: they are not copied.
    void write(std::uint64_t offset, std::vector<std::uint8_t> bytes, ResultCallback done);
    void truncate(std::uint64_t size, ResultCallback done);
    void close(ResultCallback done = {});
    /// Closes the file, and deletes it if it was opened for writing.
    void abort(ResultCallback done = {});

    /// For work on other threads that reads or writes the file as one of its steps.
    const std::shared_ptr<DiskFile>& getDiskFile() const { return file; }

private:
    FilesystemModule& filesystem;
    std::shared_ptr<DiskFile> file;
    std::string path;
    FileAccess access;
};

} // namespace corvane
