#include "transfers/transfers_listener.h"

#include "cloud/picture_cache.h"
#include "corvane/corvane.h"
#include "corvane/transfer_data.h"
#include "shell/utils.h"

using corvane::ActionData;
using corvane::ActionType;
using namespace std::chrono_literals;

namespace {

constexpr auto progressRefreshInterval = 5s;
constexpr auto progressReportInterval = 500ms;

bool isTransfer(const Action& action) {
    const ActionType type = action->getType();
    return type == ActionType::Upload || type == ActionType::Download || type == ActionType::Backup ||
           type == ActionType::UploadToRecord;
}

/// Not a number for nothing of nothing.
double ratioOf(uint64_t part, uint64_t whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

void describeFile(TransferType& row, const corvane::TransferData& file) {
    row.path = toQString(file.getFileString());
    row.nodeSize = Manager::formatSize(file.getSize());
    row.crypto = file.getCrypto();
    row.priority = static_cast<int>(file.getPriority());
    row.progress = Manager::formatSize(file.getProgress());
    row.previousProgress = Manager::formatSize(file.getPreviousProgress());
    row.startPosition = Manager::formatSize(file.getStartPosition());
    row.endPosition = Manager::formatSize(file.getEndPosition());
    row.retryTime = file.getRetryTime() == 0 ? "0" : Manager::formatEpochSeconds(file.getRetryTime());
    row.retries = file.getRetries();
    row.mTime = Manager::formatEpochSeconds(file.getModificationTime());
    row.speed = Manager::formatSize(file.getSpeed()) + "/s";
}

void describe(TransferType& row, const ActionData& action) {
    // The status is read first: once it says finished, the rest is final.
    row.status = action.getNumber2();
    row.tag = action.getId();
    row.type = corvane::toNumber(action.getType());
    row.name = toQString(action.getName());
    row.error = action.getErrorCode();
    row.completedSize = Manager::formatSize(action.getTransferredBytes());
    row.totalSize = Manager::formatSize(action.getTotalBytes());
    row.ratio = ratioOf(action.getTransferredBytes(), action.getTotalBytes());
    if (const auto file = action.getTransfer())
        describeFile(row, *file);
}

} // namespace

TransfersListener::TransfersListener() {
    progressTimer.setSingleShot(true);
    progressTimer.setInterval(progressReportInterval);
    connect(&progressTimer, &QTimer::timeout, this, &TransfersListener::reportProgress);
    for (const SdkPtr& sdk : sdks)
        sdk->addActionListener(this);
}

TransfersListener::~TransfersListener() {
    for (const SdkPtr& sdk : sdks)
        sdk->removeActionListener(this);
}

void TransfersListener::onActionStart(Action action) {
    if (isTransfer(action))
        getTransfers(Utils::ACTION_START);
}

void TransfersListener::onActionProgress(Action action) {
    if (!isTransfer(action))
        return;
    // An action joins the SDK's list only once its checks have passed, some time after its start.
    getTransfers(entries.contains(action->getId()) ? Utils::ACTION_PROGRESS : Utils::ACTION_START);
    if (!progressTimer.isActive())
        progressTimer.start();
}

void TransfersListener::onActionError(Action action) {
    if (isTransfer(action))
        getTransfers(Utils::ACTION_ERROR);
}

void TransfersListener::onActionFinish(Action action) {
    if (!isTransfer(action))
        return;
    reportCounters(*action);
    getTransfers(Utils::ACTION_FINISH);
    if (action->getType() == ActionType::Backup && action->getNumber2() == Utils::FINISHED)
        announceBackup(*action);
}

void TransfersListener::getTransfers(int actionMode) {
    if (actionMode == Utils::ACTION_PROGRESS) {
        if (!nextProgressRefresh.hasExpired())
            return;
        nextProgressRefresh.setRemainingTime(progressRefreshInterval);
    }
    isOutdated = awaitedResults > 0;
    if (isOutdated)
        return;
    awaitedResults = sdks.size();
    for (size_t source = 0; source < sdks.size(); ++source)
        sdks[source]->getTransfers(
            onFinish([this, source](const Action& result) { onTransfersLoaded(source, result); }));
}

void TransfersListener::createMetadata(std::shared_ptr<corvane::Corvane> crv, corvane::Handle handle,
                                       QString path) {
    pictures.make(crv.get(), handle, path);
}

void TransfersListener::onTransfersLoaded(size_t source, const Action& result) {
    if (failed(result))
        showActionError(result);
    results[source] = result->getActions();
    if (--awaitedResults > 0)
        return;
    rebuildList();
    if (isOutdated)
        getTransfers(Utils::ACTION_NONE);
}

void TransfersListener::rebuildList() {
    auto previous = std::exchange(entries, {});
    QList<TransferType> rows;
    for (size_t source = 0; source < sdks.size(); ++source) {
        int index = 0;
        for (const Action& action : *results[source]) {
            entries.insert(previous.extract(action->getId()));
            Entry& entry = entries[action->getId()];
            entry.action = action;
            entry.row.idx = index++;
            if (!entry.isFinal)
                update(entry, sdks[source]);
            rows.prepend(entry.row);
        }
    }
    emit transfersChanged(rows);
    reportSums();
}

void TransfersListener::update(Entry& entry, const SdkPtr& sdk) {
    entry.isFinal = entry.action->isFinished();
    describe(entry.row, *entry.action);
    if (entry.action->getType() != ActionType::Upload)
        return;
    const auto files = entry.action->getList3();
    for (; entry.thumbnailCursor < files->size(); ++entry.thumbnailCursor) {
        const corvane::TransferData& file = *(*files)[entry.thumbnailCursor];
        const corvane::NodePtr node = file.getNode();
        if (!node)
            continue;
        entry.row.nodeHandle = toDecimal(node->getHandle());
        entry.row.nodeType = corvane::toNumber(node->getType());
        entry.row.nodePath = toQString(node->getName());
        entry.row.nodeName = toQString(file.getFileString());
        // Content that the cloud held already may have brought its pictures along.
        if (PictureCache::isImage(*node) && !node->hasMetadata(PictureCache::Thumbnail))
            createMetadata(sdk, node->getHandle(), entry.row.nodeName);
    }
}

void TransfersListener::reportProgress() {
    for (auto& [tag, entry] : entries) {
        if (entry.isFinal || !reloadEnabled)
            continue;
        describe(entry.row, *entry.action);
        emit transferProgress(entry.row);
        reportCounters(*entry.action);
    }
    reportSums();
}

void TransfersListener::reportCounters(const ActionData& action) {
    const auto counters = action.getList();
    const bool countsFiles = counters->size() == 2;
    emit countersChanged(action.getId(), countsFiles ? counters->front() : 0,
                         countsFiles ? counters->back() : 0);
}

void TransfersListener::reportSums() {
    uint64_t transferred = 0;
    uint64_t total = 0;
    if (std::ranges::any_of(entries, [](const auto& entry) { return !entry.second.isFinal; })) {
        for (const auto& [tag, entry] : entries) {
            transferred += entry.action->getTransferredBytes();
            total += entry.action->getTotalBytes();
        }
    }
    emit accumulatedValuesChanged(ratioOf(transferred, total),
                                  formatSize(transferred) + " / " + formatSize(total));
}

void TransfersListener::announceBackup(const ActionData& run) {
    const QMap<int, QString> outcomes{{Utils::E_SUCCESS, tr("SUCCESS")},
                                      {Utils::E_CANCELLED, tr("CANCELLED")},
                                      {Utils::E_IO, tr("I/O ERROR")},
                                      {Utils::E_INCOMPLETE, tr("INCOMPLETE")}};
    showTrayMessage(tr("CORVANE | TRANSFER FINISHED"),
                    tr("Your transfer %1 has finished with status: %2. For more details, see the full report "
                       "in the Corvane Desktop App.")
                        .arg(toQString(run.getName()), outcomes.value(run.getErrorCode(), tr("UNKNOWN"))));
}
