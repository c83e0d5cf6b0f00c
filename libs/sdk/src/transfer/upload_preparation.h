#pragma once

#include "action/action.h"
#include "transfer/transfer_listener.h"
#include "transfer/upload_source.h"

#include <chrono>
#include <functional>

namespace corvane {

class ApiManager;

/// The first steps of the upload of a one-chunk file, taken before its turn: it is read, its content is
/// looked for in the cache and on the service, and new content gets its address. Whatever else happens, a
/// failure or a node that was found, just ends it: the upload then takes those steps itself.
///
/// It sends no content and reports nothing, so its owner may drop it at any time. Main loop only.
class UploadPreparation : public std::enable_shared_from_this<UploadPreparation> {
public:
    struct File {
        uint8_t crypto = 0;
        Bytes key;
        UploadSource::Opened opened;
    };

    UploadPreparation(ApiManager& api, Transfer transfer) : api(api), transfer(std::move(transfer)) {}

    void start();

    /// Calls `done` once it has ended: at once, if it has.
    void whenEnded(std::function<void()> done);

    /// Nothing if the file could not be read, or was read so long ago that it should be read again.
    std::optional<File> takeFile();

    /// Nothing unless content with this hash was found to be new, and not long ago.
    OptionalText findUrl(const OptionalBytes& hash) const;

    const Transfer& getTransfer() const { return transfer; }

private:
    using Clock = std::chrono::steady_clock;

    template <class Result>
    auto step(void (UploadPreparation::*next)(Result));

    void searchCache(UploadSource::Opened opened);
    void searchService(NodePtr cached);
    void requestUrl(NodePtr found);
    void takeUrl(const Action& request);
    void end();

    ApiManager& api;
    const Transfer transfer;
    const Clock::time_point startTime = Clock::now();
    File file;
    Bytes fullHash;
    OptionalText url;
    bool ended = false;
    std::function<void()> waiter;
};

} // namespace corvane
