#include "transfer/download_folder_link_transfer_action.h"

#include "corvane/log.h"
#include "corvane/node_data.h"
#include "data/mutable_transfer_data.h"
#include "transfer/link_engine.h"

namespace corvane {

DownloadFolderLinkTransferAction::DownloadFolderLinkTransferAction(ActionProcessor& owner, ApiManager& api,
                                                                   Action download)
    : DownloadFolderTransferAction(owner, api, std::move(download)) {
    // With the link's type left here, each file would be asked for by the link instead of by its handle.
    action->setNumber(0);
}

DownloadFolderLinkTransferAction::~DownloadFolderLinkTransferAction() = default;

void DownloadFolderLinkTransferAction::start() {
    linkEngine = std::make_unique<LinkEngine>(api);
    const auto login = std::make_shared<MutableActionData>(ActionType::LoginLink);
    login->setLink(action->getLink());
    linkEngine->run(login, step(&Self::loadRoot, login));
}

void DownloadFolderLinkTransferAction::loadRoot(const Action& login) {
    if (login->getError().isFailure())
        return cancel(login->getError());
    linkSession = login->getSessionString();
    const auto load = std::make_shared<MutableActionData>(ActionType::GetNodes);
    linkEngine->run(load, step(&Self::walkRoot, load));
}

void DownloadFolderLinkTransferAction::walkRoot(const Action& load) {
    if (load->getError().isFailure())
        return cancel(load->getError());
    if (!load->getNode())
        return cancel(Error::NotFound);
    startWalk(load->getNode(), step(&Self::listChildren), "dflta");
}

void DownloadFolderLinkTransferAction::listChildren(const NodePtr& folder,
                                                    CloudTreeWalk::ChildrenCallback done) {
    const auto listing = std::make_shared<MutableActionData>(ActionType::GetChildren);
    listing->setParentHandle(folder->getHandle());
    listing->setNumber3(toNumber(CloudTreeWalk::precedence));
    linkEngine->run(listing, [listing, done = std::move(done)] {
        const Error error = listing->getError();
        done(error.isSuccess() ? listing->getNodes() : nullptr, error);
    });
}

void DownloadFolderLinkTransferAction::onFileFound(const NodePtr& file, const std::string& path) {
    LOG_DEBUG("[dflta] New file transfer in folder download");
    Transfer transfer = makeDownload(*file, path);
    transfer->setSession(linkSession);
    addFile(std::move(transfer));
}

void DownloadFolderLinkTransferAction::onWalkFinished() {
    linkEngine.reset();
    endListing();
}

void DownloadFolderLinkTransferAction::cancel(Error error) {
    linkEngine.reset();
    DownloadFolderTransferAction::cancel(error);
}

} // namespace corvane
