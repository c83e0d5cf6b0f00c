#pragma once

#include "shell/manager.h"
#include "transfers/picture_maker.h"
#include "transfers/transfers_rows.h"

#include <QDeadlineTimer>
#include <QTimer>

/// Follows the transfers of the three SDK objects: lists them, reports their progress, announces finished
/// backup runs, and has pictures made of uploaded images.
class TransfersListener : public Manager, public corvane::ActionListener {
    Q_OBJECT

public:
    TransfersListener();
    ~TransfersListener() override;

    const std::array<SdkPtr, 3> sdks{getSdk(), getLinkSdk(), getOutboxSdk()};

    void abandonPictures() { pictures.abandon(); }

    void onActionStart(Action action) override;
    void onActionProgress(Action action) override;
    void onActionError(Action action) override;
    void onActionFinish(Action action) override;

signals:
    void transfersChanged(QList<TransferType> transfers);
    void transferProgress(TransferType transfer);

    /// The sums of all listed transfers while one of them runs, and else of none.
    void accumulatedValuesChanged(double accumulatedRatio, QString accumulatedProgress);
    void countersChanged(int tag, uint64_t pending, uint64_t completed);
    void sendActionError(Action action);

public slots:
    /// Lists the transfers anew. `actionMode` is the reason, a `Utils::ActionMode`; progress is a reason only
    /// every few seconds.
    void getTransfers(int actionMode);
    void createMetadata(std::shared_ptr<corvane::Corvane> crv, corvane::Handle handle, QString path);

    /// Whether `transferProgress` is wanted.
    void setReloadTransfers(bool reload) { reloadEnabled = reload; }

private:
    struct Entry {
        Action action;
        TransferType row;
        size_t thumbnailCursor = 0; ///< How many of an upload's finished files were looked at.
        bool isFinal = false;       ///< The row shows how the transfer ended.
    };

    void onTransfersLoaded(size_t source, const Action& result);
    void rebuildList();
    void update(Entry& entry, const SdkPtr& sdk);
    void reportProgress();
    void reportCounters(const corvane::ActionData& action);
    void reportSums();
    static void announceBackup(const corvane::ActionData& run);

    std::array<corvane::SharedList<corvane::ActionData>, 3> results; ///< By SDK object.
    std::unordered_map<int, Entry> entries;                          ///< By tag.
    size_t awaitedResults = 0;
    bool isOutdated = false; ///< A refresh was asked for while one was under way.
    bool reloadEnabled = false;
    QDeadlineTimer nextProgressRefresh;
    QTimer progressTimer;
    PictureMaker pictures;
};
