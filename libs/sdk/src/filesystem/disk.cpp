#include "filesystem/disk.h"

#include "filesystem/libuv_filesystem.h"

namespace corvane {

namespace {

template <class Byte>
bool moveAll(DiskFile& file, std::size_t (DiskFile::*moveSome)(std::uint64_t, std::span<Byte>),
             std::uint64_t offset, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const auto moved = (file.*moveSome)(offset, bytes);
        if (moved == 0)
            return false;
        offset += moved;
        bytes = bytes.subspan(moved);
    }
    return true;
}

} // namespace

bool DiskFile::read(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    return moveAll(*this, &DiskFile::readSome, offset, bytes);
}

bool DiskFile::write(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return moveAll(*this, &DiskFile::writeSome, offset, bytes);
}

std::optional<std::vector<std::uint8_t>> DiskFile::read(std::uint64_t offset, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    if (!read(offset, bytes))
        return std::nullopt;
    return bytes;
}

std::shared_ptr<Disk> Disk::system() {
    return std::make_shared<LibuvFilesystem>();
}

} // namespace corvane
