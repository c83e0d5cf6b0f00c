#include "transfer/transfer_manager.h"

#include "action/action_processor.h"
#include "corvane/log.h"
#include "transfer/transfer_processor.h"

namespace corvane {
namespace {

constexpr std::size_t processorLimit = 10;

/// Chunks beyond those on the wire, shared by the processors of a direction. They let a lone large file keep
/// the workers busy, and cost nothing when many files do that together.
constexpr std::size_t spareChunks = 8;

bool writeSameFile(const TransferData& one, const TransferData& other) {
    return one.getType() == TransferDirection::Download && one.getFile() && one.getFile() == other.getFile();
}

/// The oldest processor that has yet to start and need not wait for an older one to be done with its file.
std::shared_ptr<TransferProcessor> findStartable(std::span<const std::shared_ptr<TransferProcessor>> all) {
    for (auto next = all.begin(); next != all.end(); ++next) {
        const auto blocks = [&](const auto& older) {
            return writeSameFile(*older->getTransfer(), *(*next)->getTransfer());
        };
        if (!(*next)->isStarted() && (*next)->getTransfer()->getProcessor() &&
            std::none_of(all.begin(), next, blocks))
            return *next;
    }
    return nullptr;
}

} // namespace

TransferManager::TransferManager(ApiManager& api) : api(api), readAhead(api) {}

TransferManager::~TransferManager() = default;

void TransferManager::processTransferAction(const Action& action, ActionProcessor& owner) {
    LOG_DEBUG("[trman] New transfer action received");
    if (closed)
        return owner.finish(action, Error::Cancelled);
    const auto transferAction = chooseTransferAction(owner, api, action);
    if (!transferAction)
        return owner.finish(action, Error::Unknown);
    queue.enqueue(transferAction);
    owner.notifyProgress(action);
    transferAction->start();
}

void TransferManager::checkPendingTransfers(TransferDirection direction) {
    Processors& busy = processorsOf(direction);
    while (busy.size() < processorLimit) {
        Transfer transfer = queue.takeNextTransfer(direction);
        if (!transfer)
            break;
        LOG_DEBUG("[trman] Activating {} for transfer: {}",
                  direction == TransferDirection::Upload ? "upload" : "download", transfer->getFileString());
        busy.push_back(TransferProcessor::create(api, std::move(transfer)));
    }
    for (const auto& processor : busy)
        processor->setWindow(TransferProcessor::exchangeLimit + spareChunks / busy.size());
    // A start is reported at once, and its listener may come back here.
    while (const auto processor = findStartable(busy))
        processor->start();
}

void TransferManager::releaseProcessor(const Transfer& transfer) {
    const TransferDirection direction = transfer->getType();
    Processors& busy = processorsOf(direction);
    busy.erase(std::ranges::find(busy, transfer, &TransferProcessor::getTransfer));
    checkPendingTransfers(direction);
}

void TransferManager::onActionFinish(const TransferActionProcessor& action) {
    readAhead.forget(action.getActionData()->getId()); // It may hold files of that action open.
    queue.retire(action);
}

void TransferManager::reset() {
    LOG_DEBUG("[trman] Resetting transfer manager");
    queue.cancelAll(TransferDirection::Upload);
    queue.cancelAll(TransferDirection::Download);
    queue.clear();
}

} // namespace corvane
