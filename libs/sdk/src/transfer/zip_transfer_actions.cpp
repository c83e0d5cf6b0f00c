#include "transfer/zip_transfer_actions.h"

#include "corvane/log.h"
#include "corvane/node_data.h"
#include "filesystem/filesystem_module.h"
#include "transfer/local_path.h"
#include "transfer/transfer_processor.h"
#include "zip/zip_module.h"

namespace corvane {
namespace {

/// With this many chunks waiting to be compressed, the download pauses.
constexpr std::size_t maxPendingWrites = 4;

} // namespace

ZipTransferAction::ZipTransferAction(ActionProcessor& owner, ApiManager& api, Action action)
    : FolderTransferAction(owner, api, std::move(action), TransferDirection::Download) {
    setStatus(TransferStatus::Starting);
}

void ZipTransferAction::start() {
    api.getFilesystem().stat(getArchivePath(), step(&ZipTransferAction::openArchive));
}

void ZipTransferAction::openArchive(std::optional<FileStatus> older) {
    replacesArchive = older.has_value();
    api.getZip().open(getArchivePath(), step(&ZipTransferAction::takeArchive));
}

void ZipTransferAction::takeArchive(int handle) {
    if (handle < 0)
        return finish(Error::InputOutput);
    archive = handle;
    if (stage == Stage::Ending)
        return abortArchive();
    stage = Stage::Writing;
    listEntries(toLocalName(baseNameOf(action->getNameString())));
}

void ZipTransferAction::addFileEntry(const NodeData& file, std::string name) {
    Transfer transfer = makeDownload(file, std::nullopt);
    entryNames.emplace(transfer, std::move(name));
    addFile(std::move(transfer));
}

void ZipTransferAction::addFolderEntry(std::string name) {
    LOG_DEBUG("Creating empty folder: {}", name);
    api.getZip().addFolder(archive, std::move(name), step(&ZipTransferAction::checkResult));
}

void ZipTransferAction::endEntries() {
    setStatus(TransferStatus::Queued);
    endListing();
    checkPendingTransfers();
}

// The archive has one open entry at a time.
Transfer ZipTransferAction::takeNextTransfer() {
    if (current || isBacklogged())
        return nullptr;
    current = FolderTransferAction::takeNextTransfer();
    return current;
}

void ZipTransferAction::onTransferStart(const Transfer& transfer) {
    api.getZip().openEntry(archive, std::move(entryNames.extract(transfer).mapped()),
                           step(&ZipTransferAction::checkResult));
    FolderTransferAction::onTransferStart(transfer);
}

void ZipTransferAction::onTransferData(const Transfer& transfer, Bytes bytes) {
    ++pendingWrites;
    api.getZip().writeEntry(archive, std::move(bytes), step(&ZipTransferAction::takeWriteResult));
    if (isBacklogged())
        transfer->getProcessor()->setPaused(true);
}

bool ZipTransferAction::isBacklogged() const {
    return pendingWrites >= maxPendingWrites;
}

void ZipTransferAction::takeWriteResult(int result) {
    --pendingWrites;
    checkResult(result);
    if (stage != Stage::Writing || isBacklogged())
        return;
    if (!current)
        checkPendingTransfers();
    else if (TransferProcessor* processor = current->getProcessor())
        processor->setPaused(false);
}

void ZipTransferAction::checkResult(int result) {
    if (result == ZipResult::Success)
        return;
    LOG_ERROR("[trproc] Error writting to ZIP file {}", result);
    if (outcome.isSuccess() && stage == Stage::Ending)
        outcome = Error::InputOutput;
    cancel(Error::InputOutput);
}

bool ZipTransferAction::recordFile(const Transfer& transfer) {
    current = nullptr;
    if (transfer->getError().isSuccess())
        api.getZip().closeEntry(archive, step(&ZipTransferAction::checkResult));
    else if (replacesArchive || action->getNode()->isFile())
        cancel(transfer->getError());
    else
        closeArchive(transfer->getError()); // With the files that came before; the open entry is left out.
    return true;
}

void ZipTransferAction::closeArchive(Error error) {
    if (std::exchange(stage, Stage::Ending) == Stage::Ending)
        return;
    outcome = error;
    stopTransfers();
    api.getZip().close(archive, step(&ZipTransferAction::reportClosed));
}

void ZipTransferAction::reportClosed(int result) {
    finish(outcome.isSuccess() && result != ZipResult::Success ? Error::InputOutput : outcome);
}

void ZipTransferAction::cancel(Error error) {
    const Stage before = std::exchange(stage, Stage::Ending);
    if (before == Stage::Ending)
        return;
    outcome = error;
    stopTransfers();
    if (before == Stage::Writing)
        abortArchive();
}

void ZipTransferAction::abortArchive() {
    LOG_DEBUG("Closing ZIP file for cancellation");
    api.getZip().abort(archive, step(&ZipTransferAction::reportAborted));
}

void ZipSingleDownloadTransferAction::listEntries(std::string topName) {
    LOG_DEBUG("[sta] Creating single ZIP transfer");
    addFileEntry(*action->getNode(), std::move(topName));
    endEntries();
}

ZipDownloadFolderTransferAction::ZipDownloadFolderTransferAction(ActionProcessor& owner, ApiManager& api,
                                                                 Action action)
    : ZipTransferAction(owner, api, std::move(action)),
      walk(std::make_shared<CloudTreeWalk>(CloudTreeWalk::listFromModel(api), static_cast<Listener&>(*this),
                                           "zdfta")) {}

void ZipDownloadFolderTransferAction::cancel(Error error) {
    walk->stop();
    ZipTransferAction::cancel(error);
}

void ZipDownloadFolderTransferAction::listEntries(std::string topName) {
    walk->start(action->getNode(), std::move(topName));
}

void ZipDownloadFolderTransferAction::onFolderFound(const std::string& path, bool isEmpty, Task proceed) {
    LOG_DEBUG("[zdfta] New folder transfer in ZIP folder download");
    if (isEmpty)
        addFolderEntry(path);
    proceed();
}

void ZipDownloadFolderTransferAction::onFileFound(const NodePtr& file, const std::string& path) {
    LOG_DEBUG("[zdfta] New file transfer in ZIP folder download");
    addFileEntry(*file, path);
}

} // namespace corvane
