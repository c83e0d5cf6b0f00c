#include "transfers/transfers_manager.h"

#include "corvane/corvane.h"

using corvane::Corvane;

TransfersManager::TransfersManager() {
    connect(&listener, &TransfersListener::transfersChanged, this, &TransfersManager::onTransfersChanged);
    connect(&listener, &TransfersListener::sendActionError, this, &TransfersManager::onSendActionError);
    connect(&listener, &TransfersListener::countersChanged, this, &TransfersManager::onCountersChanged);
    connect(&listener, &TransfersListener::transferProgress, this, &TransfersManager::onTransferProgress);
    connect(&listener, &TransfersListener::accumulatedValuesChanged, this,
            &TransfersManager::onAccumulatedValuesChanged);
    connect(this, &TransfersManager::reloadTransfers, &shown, [this] { shown.setTransfers(transfers); });
    connect(this, &TransfersManager::transferProgress, &shown, &ShownTransfers::setProgress);
    connect(this, &TransfersManager::countersChanged, &shown, &ShownTransfers::setCounters);
}

void TransfersManager::clear() {
    listener.abandonPictures();
    for (const SdkPtr& sdk : listener.sdks)
        sdk->clearFinishedTransfers(onFinish([this](const Action&) { getTransfers(); }));
}

void TransfersManager::onTransfersChanged(QList<TransferType> rows) {
    transfers = std::move(rows);
    emit reloadTransfers();
}

void TransfersManager::onCountersChanged(int tag, uint64_t pending, uint64_t completed) {
    const uint64_t total = pending + completed;
    emit countersChanged(tag, total == 0 ? QString() : QString("%1 / %2").arg(completed).arg(total));
}

void TransfersManager::onSendActionError(Action action) {
    showActionError(action);
    listener.getTransfers(Utils::ACTION_NONE);
}

void TransfersManager::onTransferProgress(TransferType transfer) {
    emit transferProgress(transfer);
}

void TransfersManager::onAccumulatedValuesChanged(double accumulatedRatio, QString accumulatedProgress) {
    emit accumulatedValuesChanged(accumulatedRatio, accumulatedProgress);
}

void TransfersManager::cancelTransfer(int tag) {
    callEverySdk([tag](Corvane& sdk, auto* done) { sdk.cancelTransfer(tag, done); },
                 tr("Transfer cancelled successfully"));
}

void TransfersManager::cancelTransfers() {
    callEverySdk(&Corvane::cancelTransfers, tr("Transfers cancelled successfully"));
}

void TransfersManager::clearTransfers() {
    callEverySdk(&Corvane::clearFinishedTransfers, tr("Transfers cleared successfully"));
}

void TransfersManager::callEverySdk(const Call& call, const QString& successText) {
    const auto awaited = std::make_shared<size_t>(listener.sdks.size());
    const auto onDone = [this, awaited, successText](const Action& action) {
        if (failed(action))
            return onSendActionError(action);
        listener.getTransfers(Utils::ACTION_NONE);
        if (--*awaited == 0)
            emit sendMessage(successText);
    };
    for (const SdkPtr& sdk : listener.sdks)
        call(*sdk, onFinish(onDone));
}
