#include "transfer/single_transfer_action.h"

#include "corvane/log.h"

namespace corvane {

void SingleTransferAction::start() {
    LOG_DEBUG("[sta] New single transfer action");
    Transfer transfer = getDirection() == TransferDirection::Upload ? describeUpload() : describeDownload();
    action->setTransfer(transfer);
    queueTransfer(std::move(transfer));
}

Transfer SingleTransferAction::describeUpload() {
    Transfer transfer = makeUpload(action->getNameString(), action->getSize(), action->getParentHandle());
    transfer->setNodeName(action->getFileName());
    return transfer;
}

Transfer SingleTransferAction::describeDownload() {
    Transfer transfer = makeDownload(*action->getNode(), action->getName());
    transfer->setNode(action->getNode());
    transfer->setRequestText(action->getText()); // A download by link has its URL already.
    return transfer;
}

void SingleTransferAction::onFileFinished(const Transfer& transfer) {
    if (NodePtr node = transfer->getNode())
        action->setNode(std::move(node));
    listFinishedTransfer(transfer);
    notifyProgress();
    finish(transfer->getError());
}

} // namespace corvane
