#include "transfer/transfer_processor.h"

#include "api/api_manager.h"
#include "api/network_manager.h"
#include "corvane/log.h"
#include "data/mutable_action_data.h"
#include "http/http_module.h"
#include "transfer/download_transfer_processor.h"
#include "transfer/upload_transfer_processor.h"

namespace corvane {

void addressStorage(HttpOptions& options, std::string url) {
    constexpr int slowestBytesPerSecond = 32;
    constexpr std::chrono::seconds longestStall{64};
    options.url = std::move(url);
    options.lowSpeedLimit = slowestBytesPerSecond;
    options.lowSpeedTime = longestStall;
    options.retryCutOff = true;
}

std::shared_ptr<TransferProcessor> TransferProcessor::create(ApiManager& api, Transfer transfer) {
    if (transfer->getType() == TransferDirection::Upload)
        return std::make_shared<UploadTransferProcessor>(api, std::move(transfer));
    return std::make_shared<DownloadTransferProcessor>(api, std::move(transfer));
}

TransferProcessor::TransferProcessor(ApiManager& api, Transfer transfer)
    : api(api), transfer(std::move(transfer)) {
    this->transfer->setProcessor(this);
    for (Slot& slot : slots) {
        slot.request.listener = this;
        slot.request.userData = &slot;
    }
}

TransferProcessor::~TransferProcessor() {
    cancelRequests();
    if (transfer->getProcessor() == this)
        transfer->setProcessor(nullptr);
}

void TransferProcessor::start() {
    const auto self = shared_from_this();
    LOG_DEBUG("[trproc] Transfer activated");
    started = true;
    transfer->setStatus(TransferStatus::Active);
    transfer->getListener()->onTransferStart(transfer);
    if (!ended)
        begin();
}

void TransferProcessor::cancel() {
    finish(Error::Cancelled);
}

void TransferProcessor::setPaused(bool given) {
    if (std::exchange(paused, given) && !paused && !ended)
        advance();
}

bool TransferProcessor::hasIdleSlot() const {
    return std::ranges::any_of(slots, [](const Slot& slot) { return !slot.request.isBusy(); });
}

void TransferProcessor::exchange(Chunk chunk, Bytes body) {
    LOG_DEBUG("[trproc] Sending request for offset {}", chunk.offset);
    Slot& slot = *std::ranges::find_if(slots, [](const Slot& slot) { return !slot.request.isBusy(); });
    slot.chunk = chunk;
    slot.request.body = std::move(body);
    addressStorage(slot.request, fmt::format("{}/{}-{}", transfer->getRequestText().value_or(""),
                                             chunk.offset, chunk.end - 1));
    if (transfer->getType() == TransferDirection::Download)
        slot.request.maxCutOffs = downloadCutOffLimit;
    slot.carrier = &api.getNetworkManager().getHttpForChunk(&slot - slots.data(), chunk.size());
    slot.carrier->send(slot.request);
}

void TransferProcessor::onHttpRequestProgress(HttpRequest& request, const HttpProgress& progress) {
    if (ended)
        return;
    const auto self = shared_from_this();
    const bool isUpload = transfer->getType() == TransferDirection::Upload;
    Slot& slot = *static_cast<Slot*>(request.userData);
    speedMeter.addBytes(isUpload ? progress.uploadedNow : progress.downloadedNow);
    slot.movedBytes =
        std::min(isUpload ? progress.uploadedTotal : progress.downloadedTotal, slot.chunk.size());
    addProgress(0);
}

void TransferProcessor::onHttpRequestFinished(HttpRequest& request) {
    if (ended)
        return;
    const auto self = shared_from_this();
    Slot& slot = *static_cast<Slot*>(request.userData);
    slot.movedBytes = 0;
    onChunkAnswered(slot.chunk, request);
}

void TransferProcessor::addProgress(uint64_t bytes) {
    completedBytes += bytes;
    uint64_t progress = completedBytes;
    for (const Slot& slot : slots)
        progress += slot.movedBytes;
    if (ended || progress == transfer->getProgress())
        return;
    transfer->setSpeed(speedMeter.getSpeed());
    transfer->setProgress(progress);
    transfer->getListener()->onTransferProgress(transfer);
    transfer->setProgress(progress);
}

void TransferProcessor::finish(Error error) {
    if (error.isSuccess() || error.is(Error::Cancelled))
        LOG_DEBUG("[trproc] Transfer finished");
    else
        LOG_ERROR("[trproc] Transfer finished with error. {}", error.getMessage());
    end(TransferStatus::Finished, error, &TransferListener::onTransferFinish);
}

void TransferProcessor::failFile(Error error) {
    transfer->getListener()->onFileFailed(transfer);
    finish(error);
}

void TransferProcessor::postpone() {
    transfer->setProgress(0);
    transfer->setRetryTime(std::time(nullptr));
    end(TransferStatus::Retrying, Error::Success, &TransferListener::onTransferError);
}

void TransferProcessor::end(TransferStatus status, Error error, Report report) {
    if (std::exchange(ended, true))
        return;
    cancelRequests();
    release([weak = weak_from_this(), status, error, report] {
        const auto self = weak.lock();
        if (!self)
            return;
        const Transfer& transfer = self->transfer;
        transfer->setProcessor(nullptr);
        transfer->setError(error);
        transfer->setStatus(status);
        (transfer->getListener()->*report)(transfer);
    });
}

void TransferProcessor::cancelRequests() {
    for (Slot& slot : slots) {
        if (slot.carrier)
            slot.carrier->cancel(slot.request);
    }
}

std::shared_ptr<MutableActionData> TransferProcessor::makeAction(ActionType type) const {
    auto action = std::make_shared<MutableActionData>(type);
    action->setId(transfer->getTag());
    return action;
}

} // namespace corvane
