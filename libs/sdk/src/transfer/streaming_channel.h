#pragma once

#include "action/action.h"
#include "corvane/error.h"
#include "corvane/task_manager.h"

#include <deque>
#include <map>
#include <optional>

namespace corvane {

class ApiManager;
class BlockCache;
class MutableTransferData;
class StreamingConnection;

/// Serves the reads of one file. It asks for the file's address once, downloads a block once for all the
/// reads that wait for it, and fetches one block beyond each read. Main loop only.
class StreamingChannel final : public std::enable_shared_from_this<StreamingChannel> {
public:
    /// `id` tells this channel's blocks from the others in the cache.
    StreamingChannel(ApiManager& api, BlockCache& cache, uint64_t id);
    ~StreamingChannel();

    /// As `StreamingManager::processStreaming`.
    void processStreaming(const Action& action, Task done);

    bool isIdle() const { return readsWithoutUrl.empty() && fetches.empty(); }
    void cancel();

private:
    struct Read;
    using ReadPtr = std::shared_ptr<Read>;

    /// A block that is wanted and has not arrived.
    struct Fetch {
        std::vector<ReadPtr> reads;
        std::unique_ptr<StreamingConnection> connection; ///< Null while it is queued.
    };

    /// A callback that goes on with `next`, unless the channel is gone by then.
    template <class... Parameters, class... Bound>
    auto step(void (StreamingChannel::*next)(Parameters...), Bound... bound);

    void requestUrl(const MutableActionData& action);
    void checkKey(const Action& answer);
    void takeUrl(const Action& answer, bool keyFits);
    void failReadsWithoutUrl(Error error);

    void onUrlAvailable(const ReadPtr& read);
    void requestBlock(const ReadPtr& read, uint64_t index);
    void startFetches();
    std::shared_ptr<MutableTransferData> makeTransfer(const Action& action, uint64_t index) const;
    void takeBlock(uint64_t index, Bytes data, Error error);

    ApiManager& api;
    BlockCache& cache;
    const uint64_t id;

    Action source;       ///< The service's answer about the file: address, size, scheme and attributes.
    bool hasUrl = false; ///< False again after a failed block, since the address may have expired.
    std::optional<uint64_t> knownSize; ///< The size in the cloud model; none for a file reached by a link.
    std::vector<ReadPtr> readsWithoutUrl;
    std::map<uint64_t, Fetch> fetches; ///< By block index.
    std::deque<uint64_t> queuedFetches;
};

} // namespace corvane
