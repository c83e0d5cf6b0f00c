#include "zip/rilo_zip.h"

#include "corvane/log.h"
#include "filesystem/staged_file.h"
#include "zip/zip_writer.h"

namespace corvane {

struct RiloZip::Archive {
    explicit Archive(std::unique_ptr<StagedFile> staged) : file(std::move(staged)), writer(file->content()) {}

    std::unique_ptr<StagedFile> file;
    ZipWriter writer;
};

RiloZip::RiloZip(Loop* loop, Loop* callbackLoop, std::shared_ptr<Disk> disk)
    : ZipModule(loop, callbackLoop), disk(disk ? std::move(disk) : Disk::system()) {}

RiloZip::~RiloZip() = default;

template <class Operation>
int RiloZip::withWriter(int archive, Operation operation) {
    const auto found = archives.find(archive);
    if (found == archives.end())
        return ZipResult::NoArchive;
    ZipWriter& writer = found->second->writer;
    return writer.hasFailed() ? ZipResult::Abandoned : operation(writer);
}

int RiloZip::zipOpen(const std::string& path) {
    auto file = StagedFile::create(disk, path);
    if (!file)
        return ZipResult::NoArchive;
    archives.emplace(++lastHandle, std::make_unique<Archive>(std::move(file)));
    return lastHandle;
}

int RiloZip::zipEntryOpen(int archive, const std::string& name) {
    return withWriter(archive, [&](ZipWriter& writer) { return writer.openEntry(name); });
}

int RiloZip::zipEntryWrite(int archive, const std::vector<std::uint8_t>& bytes) {
    return withWriter(archive, [&](ZipWriter& writer) { return writer.writeEntry(bytes); });
}

int RiloZip::zipEntryClose(int archive) {
    return withWriter(archive, [](ZipWriter& writer) { return writer.closeEntry(); });
}

int RiloZip::zipEntryFolder(int archive, const std::string& name) {
    const int result = zipEntryOpen(archive, name + '/');
    return result == ZipResult::Success ? zipEntryClose(archive) : result;
}

int RiloZip::zipClose(int archive) {
    const auto entry = archives.extract(archive);
    if (!entry)
        return ZipResult::NoArchive;
    if (!entry.mapped()->writer.finish())
        return ZipResult::Abandoned;
    const bool closed = entry.mapped()->file->commit();
    LOG_DEBUG("[zipio] FCLOSE result {}", closed);
    return closed ? ZipResult::Success : ZipResult::NoArchive;
}

int RiloZip::zipAbort(int archive) {
    return archives.erase(archive) != 0 ? ZipResult::Abandoned : ZipResult::NoArchive;
}

} // namespace corvane
