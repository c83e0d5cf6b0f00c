#pragma once

#include "filesystem/disk.h"
#include "zip/zip_module.h"

#include <map>

namespace corvane {

/// The ZIP module on `ZipWriter`. It writes from its own loop, so a slow disk holds back its answers.
class RiloZip final : public ZipModule {
public:
    /// Without a disk it works on the system's.
    RiloZip(Loop* loop, Loop* callbackLoop, std::shared_ptr<Disk> disk = nullptr);
    /// Removes the archives that are still open.
    ~RiloZip() override;

private:
    struct Archive;

    int zipOpen(const std::string& path) override;
    int zipEntryOpen(int archive, const std::string& name) override;
    int zipEntryWrite(int archive, const std::vector<std::uint8_t>& bytes) override;
    int zipEntryClose(int archive) override;
    int zipEntryFolder(int archive, const std::string& name) override;
    int zipClose(int archive) override;
    int zipAbort(int archive) override;

    template <class Operation>
    int withWriter(int archive, Operation operation);

    std::shared_ptr<Disk> disk;
    std::map<int, std::unique_ptr<Archive>> archives;
    int lastHandle = 0;
};

} // namespace corvane
