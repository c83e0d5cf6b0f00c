#pragma once

#include "corvane/action_type.h"
#include "data/speed_meter.h"
#include "http/http_request.h"
#include "transfer/chunk.h"
#include "transfer/transfer_listener.h"

#include <array>
#include <functional>

namespace corvane {

class ApiManager;
class HttpModule;

/// One attempt to move one transfer, in up to four exchanges at a time. It reports to the transfer's
/// listener. Main loop only.
///
/// A processor serves no second attempt, so nothing that arrives late can reach another file. Its owner may
/// drop it at any time, also inside a report; nothing more is reported then.
class TransferProcessor : public std::enable_shared_from_this<TransferProcessor>, private HttpListener {
public:
    static constexpr std::size_t exchangeLimit = 4;

    /// A processor of the transfer's direction. A download that has a URL needs its size, range, key and
    /// scheme too; one without asks the service.
    static std::shared_ptr<TransferProcessor> create(ApiManager& api, Transfer transfer);

    ~TransferProcessor() override;

    /// Reports the start at once, and all else in later tasks.
    void start();

    /// Finishes with `Error::Cancelled`: at once, or as soon as what it wrote to the disk is gone.
    void cancel();

    /// While paused it begins no further chunk; those under way are still delivered.
    void setPaused(bool paused);

    /// The most chunks that it holds in memory, on the wire and with the workers together.
    void setWindow(std::size_t chunks) { window = chunks; }

    bool isStarted() const { return started; }
    const Transfer& getTransfer() const { return transfer; }

protected:
    TransferProcessor(ApiManager& api, Transfer transfer);

    virtual void begin() = 0;

    /// Begins the chunks that there is room for.
    virtual void advance() = 0;

    /// The exchange of a chunk is over, whatever its status. Take what is needed before the next `exchange`.
    virtual void onChunkAnswered(Chunk chunk, HttpRequest& request) = 0;

    /// Lets go of the local file, then calls `done`. Runs before the end of every attempt is reported.
    virtual void release(std::function<void()> done) = 0;

    bool hasRoomFor(std::size_t heldChunks) const { return !paused && heldChunks < window; }
    bool hasIdleSlot() const;
    bool hasEnded() const { return ended; }

    /// Posts `body` to the chunk's URL. Needs an idle slot.
    void exchange(Chunk chunk, Bytes body = {});

    /// Counts bytes as moved, and reports the progress if it has changed.
    void addProgress(uint64_t bytes);

    void finish(Error error = Error::Success);

    /// Finishes, and puts the local path in the list of failed files.
    void failFile(Error error);

    /// Ends the attempt, and leaves the transfer waiting for another.
    void postpone();

    /// An action of the processor's own, to carry a request about this transfer.
    std::shared_ptr<MutableActionData> makeAction(ActionType type) const;

    /// A callback that goes on with the member `next`, unless the attempt is over by then. Its arguments are
    /// `bound`, then the callback's own. It may be destroyed on any thread.
    template <class Self, class... Parameters, class... Bound>
    auto step(void (Self::*next)(Parameters...), Bound... bound) {
        return [weak = weak_from_this(), next, bound...](auto&&... results) {
            if (const auto self = weak.lock(); self && !self->ended)
                (static_cast<Self&>(*self).*next)(bound..., std::forward<decltype(results)>(results)...);
        };
    }

    ApiManager& api;
    const Transfer transfer;

private:
    struct Slot {
        HttpRequest request;
        HttpModule* carrier = nullptr; ///< Where it was last sent.
        Chunk chunk;
        uint64_t movedBytes = 0;
    };

    using Report = void (TransferListener::*)(const Transfer&);

    void onHttpRequestProgress(HttpRequest& request, const HttpProgress& progress) override;
    void onHttpRequestFinished(HttpRequest& request) override;

    void end(TransferStatus status, Error error, Report report);
    void cancelRequests();

    std::array<Slot, exchangeLimit> slots;
    SpeedMeter speedMeter;
    uint64_t completedBytes = 0;
    std::size_t window = exchangeLimit;
    bool started = false;
    bool paused = false;
    bool ended = false;
};

/// Addresses an exchange with the storage, whose certificate is verified like any server's.
void addressStorage(HttpOptions& options, std::string url);

/// Storage that breaks off a download's answer this often in a row will not send it: the download fails.
inline constexpr int downloadCutOffLimit = 5;

} // namespace corvane
