#pragma once

#include "action/action.h"
#include "transfer/download_sink.h"
#include "transfer/transfer_processor.h"

namespace corvane {

/// Fetches one file, or a range of it, into a local file or for its listener. Any failure ends it; a file
/// that was at the local path is replaced only by one that has verified.
class DownloadTransferProcessor final : public TransferProcessor {
public:
    DownloadTransferProcessor(ApiManager& api, Transfer transfer)
        : TransferProcessor(api, std::move(transfer)) {}

private:
    void begin() override;
    void requestUrl();
    void takeUrl(const Action& request);
    void startChunks();
    void advance() override;
    void onChunkAnswered(Chunk chunk, HttpRequest& request) override;
    void store(Chunk chunk, Bytes bytes);
    void onStored(Chunk chunk, DownloadSink::Outcome outcome);
    void deliverInOrder();

    void release(std::function<void()> done) override;
    void discardOnceIdle();

    std::shared_ptr<DownloadSink> sink;
    std::map<uint64_t, Bytes> pendingChunks; ///< By offset: for the listener, once those before have come.
    uint64_t nextOffset = 0;
    uint64_t confirmedBytes = 0;
    std::size_t heldChunks = 0;    ///< From their request until they are written or delivered.
    std::size_t storingChunks = 0; ///< With the workers.
    std::function<void()> released;
};

} // namespace corvane
