#include "transfer/upload_folder_transfer_action.h"

#include "corvane/log.h"
#include "corvane/node_data.h"
#include "transfer/local_path.h"

namespace corvane {

UploadFolderTransferAction::UploadFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action)
    : FolderTransferAction(owner, api, std::move(action), TransferDirection::Upload),
      walk(std::make_shared<LocalTreeWalk>(api, static_cast<Listener&>(*this), "ufta")) {}

void UploadFolderTransferAction::start() {
    std::string path = action->getNameString();
    std::string name = action->getFileName();
    if (name.empty())
        name = baseNameOf(path);
    if (name.empty())
        return finish(Error::WrongParameters);
    walk->startBelow(action->getParentHandle(), std::move(path), std::move(name));
}

void UploadFolderTransferAction::cancel(Error error) {
    walk->stop();
    finish(error);
}

void UploadFolderTransferAction::onFolderCreated(const NodePtr& folder) {
    if (folder->getParentHandle() == action->getParentHandle())
        action->setNode(folder);
}

void UploadFolderTransferAction::onFileFound(const std::string& path, uint64_t size, Handle parent) {
    LOG_DEBUG("[sta] New file transfer in folder upload");
    addFile(makeUpload(path, size, parent));
}

void UploadFolderTransferAction::onEntryFailed(const std::string& path, Error error) {
    listFailedFile(path);
    recordError(error);
}

void UploadFolderTransferAction::onFolderRefused(const std::string& path, Error error) {
    listFailedFile(path);
    cancel(error);
}

bool UploadFolderTransferAction::recordFile(const Transfer& transfer) {
    listFinishedTransfer(transfer);
    return FolderTransferAction::recordFile(transfer);
}

} // namespace corvane
