#include "transfer/folder_transfer_action.h"

namespace corvane {

FolderTransferAction::FolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action,
                                           TransferDirection direction)
    : TransferActionProcessor(owner, api, std::move(action), direction) {
    publishCounters();
}

void FolderTransferAction::addFile(Transfer transfer) {
    ++pendingCount;
    publishCounters();
    queueTransfer(std::move(transfer));
}

void FolderTransferAction::endListing() {
    isListed = true;
    checkProgress();
}

bool FolderTransferAction::recordFile(const Transfer& transfer) {
    recordError(transfer->getError());
    return true;
}

void FolderTransferAction::recordError(Error error) {
    if (firstError.isSuccess())
        firstError = error;
}

void FolderTransferAction::onFileFinished(const Transfer& transfer) {
    --pendingCount;
    if (transfer->getError().isFailure() && transfer->getFile())
        listFailedFile(*transfer->getFile());
    if (recordFile(transfer))
        ++doneCount;
    publishCounters();
    checkProgress();
}

void FolderTransferAction::publishCounters() {
    action->setList(std::make_shared<std::vector<int64_t>>(std::vector{pendingCount, doneCount}));
}

void FolderTransferAction::checkProgress() {
    notifyProgress();
    if (isListed && pendingCount == 0)
        conclude();
}

} // namespace corvane
