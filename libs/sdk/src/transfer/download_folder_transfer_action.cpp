#include "transfer/download_folder_transfer_action.h"

#include "corvane/log.h"
#include "filesystem/filesystem_module.h"

namespace corvane {

DownloadFolderTransferAction::DownloadFolderTransferAction(ActionProcessor& owner, ApiManager& api,
                                                           Action action)
    : FolderTransferAction(owner, api, std::move(action), TransferDirection::Download) {}

DownloadFolderTransferAction::~DownloadFolderTransferAction() {
    if (walk)
        walk->stop();
}

void DownloadFolderTransferAction::start() {
    startWalk(action->getNode(), CloudTreeWalk::listFromModel(api), "dfta");
}

void DownloadFolderTransferAction::startWalk(NodePtr top, CloudTreeWalk::Lister lister,
                                             std::string_view logTag) {
    walk = std::make_shared<CloudTreeWalk>(std::move(lister), static_cast<Listener&>(*this), logTag);
    walk->start(std::move(top), action->getNameString());
}

void DownloadFolderTransferAction::cancel(Error error) {
    if (walk)
        walk->stop();
    finish(error);
}

void DownloadFolderTransferAction::onFolderFound(const std::string& path, bool, Task proceed) {
    LOG_DEBUG("[dfta] New folder transfer in folder download");
    api.getFilesystem().mkdir(path,
                              step(&DownloadFolderTransferAction::enterFolder, path, std::move(proceed)));
}

void DownloadFolderTransferAction::enterFolder(const std::string& path, const Task& proceed, bool exists) {
    if (exists)
        return proceed();
    LOG_ERROR("[dfta] Unable to create folder: {}", path);
    listFailedFile(path);
    cancel(Error::InputOutput);
}

void DownloadFolderTransferAction::onFileFound(const NodePtr& file, const std::string& path) {
    LOG_DEBUG("[dfta] New file transfer in folder download");
    addFile(makeDownload(*file, path));
}

} // namespace corvane
