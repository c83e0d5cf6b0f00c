#pragma once

#include "transfers/shown_transfers.h"
#include "transfers/transfers_listener.h"

/// What the transfers page reads and calls. A tag names one transfer, whichever SDK object runs it.
class TransfersManager : public Manager {
    Q_OBJECT
    Q_PROPERTY(ShownTransfers* shown READ getShown CONSTANT)

public:
    TransfersManager();

    ShownTransfers* getShown() { return &shown; }

    /// Forgets the finished transfers of the user who signs out.
    Q_INVOKABLE void clear();

signals:
    void reloadTransfers();

    /// Such as "2 / 5" files; empty for the transfer of a single file.
    void countersChanged(int tag, QString progress);
    void transferProgress(TransferType transfer);
    void accumulatedValuesChanged(double accumulatedRatio, QString accumulatedProgress);

public slots:
    /// An empty row for an index outside the list.
    TransferType getTransfer(int idx) { return transfers.value(idx); }
    int getTransfersSize() { return static_cast<int>(transfers.size()); }
    void getTransfers() { listener.getTransfers(Utils::ACTION_START); }
    void setReloadTransfers(bool reload) { listener.setReloadTransfers(reload); }

    void onTransfersChanged(QList<TransferType> transfers);
    void onCountersChanged(int tag, uint64_t pending, uint64_t completed);
    void onSendActionError(Action action);
    void onTransferProgress(TransferType transfer);
    void onAccumulatedValuesChanged(double accumulatedRatio, QString accumulatedProgress);

    void cancelTransfer(int tag);
    void cancelTransfers();
    void clearTransfers();

private:
    using Call = std::function<void(corvane::Corvane&, corvane::ActionListener*)>;

    /// Sends `successText` once, when every SDK object has done it.
    void callEverySdk(const Call& call, const QString& successText);

    QList<TransferType> transfers;
    ShownTransfers shown;
    TransfersListener listener;
};
