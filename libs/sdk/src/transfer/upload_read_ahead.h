#pragma once

#include "transfer/transfer_listener.h"
#include "transfer/upload_source.h"

#include <chrono>
#include <deque>

namespace corvane {

class ApiManager;

/// Reads small files, and looks for their content in the cache, shortly before their turn. The first request
/// of such a file is ready when the file before it ends, and goes with the next batch instead of the one
/// after. Nothing is sent or reported from here. Main loop only.
class UploadReadAhead {
public:
    /// How many places ahead in the queue a file is read.
    static constexpr std::size_t distance = 10;

    struct File {
        uint8_t crypto = 0;
        Bytes key;
        UploadSource::Opened opened;
        bool isNewToCache = false; ///< A node that was found is not kept: it might be deleted meanwhile.
    };

    explicit UploadReadAhead(ApiManager& api) : api(api) {}

    /// Does nothing unless the file is one chunk.
    void read(const Transfer& transfer);

    /// Nothing if the file is not ready, or was read so long ago that it should be read again.
    std::optional<File> take(const Transfer& transfer);

    void clear() { entries.clear(); }

private:
    struct Entry {
        Transfer transfer;
        std::chrono::steady_clock::time_point time;
        File file;
    };

    void searchCache(const std::weak_ptr<Entry>& weak, UploadSource::Opened opened);

    ApiManager& api;
    std::deque<std::shared_ptr<Entry>> entries; ///< Oldest first. Their callbacks hold them weakly.
};

} // namespace corvane
