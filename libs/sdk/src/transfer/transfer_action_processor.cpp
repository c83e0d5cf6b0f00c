#include "transfer/transfer_action_processor.h"

#include "action/action_processor.h"
#include "corvane/log.h"
#include "corvane/node_data.h"
#include "corvane/settings.h"
#include "platform/memory_usage.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_processor.h"

namespace corvane {
namespace {

constexpr uint64_t mebibyte = 1 << 20;
constexpr uint64_t progressLogInterval = 100 * mebibyte;

/// The action and its current transfer hold each other until the transfer is over.
void disown(MutableTransferData& transfer) {
    transfer.setActionData(nullptr);
    transfer.setListener(nullptr);
}

void cancelUnstarted(MutableTransferData& transfer) {
    transfer.setError(Error::Cancelled);
    transfer.setStatus(TransferStatus::Finished);
    disown(transfer);
}

} // namespace

TransferActionProcessor::TransferActionProcessor(ActionProcessor& owner, ApiManager& api, Action action,
                                                 TransferDirection direction)
    : api(api), action(std::move(action)), owner(owner), direction(direction), waiting(api.getMainLoop()) {
    this->action->setNumber2(toNumber(TransferStatus::Queued));
}

TransferActionProcessor::~TransferActionProcessor() {
    for (const auto& [priority, entry] : running)
        disown(*entry.transfer);
}

Transfer TransferActionProcessor::makeTransfer(Handle node, uint64_t size, OptionalText path) {
    auto transfer = std::make_shared<MutableTransferData>();
    transfer->setType(direction);
    transfer->setTag(action->getId());
    transfer->setFile(std::move(path));
    transfer->setNodeHandle(node);
    transfer->setSize(size);
    transfer->setEndPosition(size);
    transfer->setActionData(action);
    transfer->setListener(this);
    return transfer;
}

Transfer TransferActionProcessor::makeUpload(std::string path, uint64_t size, Handle parent) {
    return makeTransfer(parent, size, std::move(path));
}

Transfer TransferActionProcessor::makeDownload(const NodeData& file, OptionalText path) {
    Transfer transfer = makeTransfer(file.getHandle(), file.getSize(), std::move(path));
    transfer->setCrypto(file.getCrypto());
    transfer->setKey(file.getKey());
    transfer->setFileHash(file.getFullHash());
    return transfer;
}

void TransferActionProcessor::queueTransfer(Transfer transfer) {
    if (stopped)
        return cancelUnstarted(*transfer);
    action->setTotalBytes(action->getTotalBytes() + transfer->getSize());
    waiting.push(transfer);
    checkPendingTransfers();
    // One that waits near the front is prepared at once, the others when the front comes near.
    if (direction == TransferDirection::Upload && !transfer->getProcessor() &&
        waiting.getCount() <= UploadReadAhead::distance)
        api.getTransferManager().getReadAhead().read(transfer);
}

void TransferActionProcessor::checkPendingTransfers() {
    api.getTransferManager().checkPendingTransfers(direction);
}

Transfer TransferActionProcessor::takeNextTransfer() {
    if (const Transfer later = waiting.peek(UploadReadAhead::distance);
        later && direction == TransferDirection::Upload)
        api.getTransferManager().getReadAhead().read(later);
    Transfer transfer = waiting.takeNext();
    if (transfer)
        running.emplace(transfer->getPriority(), Running{transfer, transfer->getSize()});
    return transfer;
}

void TransferActionProcessor::onTransferStart(const Transfer& transfer) {
    action->setTransfer(transfer);
    setStatus(TransferStatus::Active);
    notifyProgress();
}

void TransferActionProcessor::onTransferProgress(const Transfer& transfer) {
    if (const uint64_t progress = transfer->getProgress();
        progress / progressLogInterval > transfer->getPreviousProgress() / progressLogInterval)
        LOG_DEBUG("Transfer progress {} MB. Peak Memory: {} MB Current Memory: {} MB", progress / mebibyte,
                  getPeakMemoryUsage(), getCurrentMemoryUsage());
    countBytes(transfer);
    action->setTransfer(transfer);
    notifyProgress();
}

void TransferActionProcessor::onTransferError(const Transfer& transfer) {
    LOG_DEBUG("Temporary transfer error. Peak Memory: {} MB Current Memory: {} MB", getPeakMemoryUsage(),
              getCurrentMemoryUsage());
    detach(transfer);
    waiting.pushAfter(api.getSettings().getTransferRetryDelay(), transfer,
                      [this] { checkPendingTransfers(); });
    setStatus(TransferStatus::Retrying);
    action->setTransfer(transfer);
    // Whoever writes a record hears only how an attachment ends.
    if (action->getType() != ActionType::UploadToRecord)
        owner.notifyError(action);
    api.getTransferManager().releaseProcessor(transfer);
}

void TransferActionProcessor::onFileFailed(const Transfer& transfer) {
    listFailedFile(transfer->getFileString());
}

void TransferActionProcessor::onTransferFinish(const Transfer& transfer) {
    LOG_DEBUG("Transfer finished. Peak Memory: {} MB Current Memory: {} MB", getPeakMemoryUsage(),
              getCurrentMemoryUsage());
    const auto self = shared_from_this();
    detach(transfer);
    disown(*transfer);
    if (stopped)
        reportFinishOnceIdle();
    else
        onFileFinished(transfer);
    api.getTransferManager().releaseProcessor(transfer);
}

void TransferActionProcessor::countBytes(const Transfer& transfer) {
    // A file may shrink and a retry takes progress back: the unsigned differences wrap, and the sums are
    // right.
    Running& entry = running.at(transfer->getPriority());
    const uint64_t size = transfer->getSize();
    const uint64_t progress = transfer->getProgress();
    action->setTotalBytes(action->getTotalBytes() + size - std::exchange(entry.countedSize, size));
    action->setTransferredBytes(action->getTransferredBytes() + progress -
                                std::exchange(entry.countedProgress, progress));
}

void TransferActionProcessor::detach(const Transfer& transfer) {
    countBytes(transfer);
    running.erase(transfer->getPriority());
}

void TransferActionProcessor::stopTransfers() {
    if (std::exchange(stopped, true))
        return;
    for (const Transfer& transfer : waiting.takeAll())
        cancelUnstarted(*transfer);
    // A copy, since a transfer may end inside the call.
    for (const auto& [priority, entry] : std::map(running)) {
        if (TransferProcessor* processor = entry.transfer->getProcessor())
            processor->cancel();
    }
}

void TransferActionProcessor::finish(Error error) {
    if (isFinished())
        return;
    const auto self = shared_from_this();
    action->setError(error);
    setStatus(TransferStatus::Finished);
    stopTransfers();
    reportFinishOnceIdle();
}

void TransferActionProcessor::reportFinishOnceIdle() {
    if (!isFinished() || !running.empty() || std::exchange(finishReported, true))
        return;
    action->setList2(failedFiles.copy());
    action->setList3(finishedTransfers.copy());
    owner.finish(action);
    api.getTransferManager().onActionFinish(*this);
}

void TransferActionProcessor::listFinishedTransfer(Transfer transfer) {
    if (finishedTransfers.add(std::move(transfer)))
        action->setList3(finishedTransfers.copy());
}

void TransferActionProcessor::listFailedFile(std::string path) {
    if (failedFiles.add(std::move(path)))
        action->setList2(failedFiles.copy());
}

void TransferActionProcessor::setStatus(TransferStatus status) {
    if (!isFinished())
        action->setNumber2(toNumber(status));
}

void TransferActionProcessor::notifyProgress() {
    if (!isFinished())
        owner.notifyProgress(action);
}

} // namespace corvane
