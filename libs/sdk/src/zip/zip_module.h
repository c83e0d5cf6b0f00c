#pragma once

#include "loop/module.h"
#include "zip/zip_result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

/// Writes ZIP archives entry by entry. Requests come from any thread and run in that order, without waiting
/// for the answers. An answer is `ZipResult::Success` or a negative `ZipResult`; it runs on the callback loop
/// and may be empty.
class ZipModule : public Module {
public:
    using Callback = std::function<void(int result)>;

    ~ZipModule() override;

    /// Answers the archive's handle (1 and up) or -1. A file at the path is kept until `close` succeeds.
    void open(std::string path, Callback done);

    /// Names are made relative and lose their "." and ".." segments. An entry that was not closed is left
    /// out.
    void openEntry(int archive, std::string name, Callback done);
    /// Answers once the bytes are compressed, so a caller that waits for answers bounds the memory in use.
    void writeEntry(int archive, std::vector<std::uint8_t> bytes, Callback done);
    void closeEntry(int archive, Callback done);
    void addFolder(int archive, std::string name, Callback done);

    /// After a failure, now or in an earlier write, no archive is left behind.
    void close(int archive, Callback done);
    /// Removes the archive, and answers `ZipResult::Abandoned`.
    void abort(int archive, Callback done);

protected:
    ZipModule(Loop* loop, Loop* callbackLoop) : Module(loop), callbackLoop(callbackLoop) {}

    // The work itself, on the worker loop.
    virtual int zipOpen(const std::string& path) = 0;
    virtual int zipEntryOpen(int archive, const std::string& name) = 0;
    virtual int zipEntryWrite(int archive, const std::vector<std::uint8_t>& bytes) = 0;
    virtual int zipEntryClose(int archive) = 0;
    virtual int zipEntryFolder(int archive, const std::string& name) = 0;
    virtual int zipClose(int archive) = 0;
    virtual int zipAbort(int archive) = 0;

private:
    void request(std::string_view name, std::function<int()> work, Callback done);

    Loop* callbackLoop;
};

} // namespace corvane
