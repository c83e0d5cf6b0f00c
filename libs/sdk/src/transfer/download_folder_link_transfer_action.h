#pragma once

#include "transfer/download_folder_transfer_action.h"

namespace corvane {

class LinkEngine;

/// Downloads the folder behind the action's link. A private engine opens a session on the link and lists the
/// folders; the files come through the owner's transfer engine, under that session.
class DownloadFolderLinkTransferAction final : public DownloadFolderTransferAction {
public:
    DownloadFolderLinkTransferAction(ActionProcessor& owner, ApiManager& api, Action action);
    ~DownloadFolderLinkTransferAction() override;

    void start() override;
    void cancel(Error error) override;

private:
    using Self = DownloadFolderLinkTransferAction;

    void loadRoot(const Action& login);
    void walkRoot(const Action& load);
    void listChildren(const NodePtr& folder, CloudTreeWalk::ChildrenCallback done);
    void onFileFound(const NodePtr& file, const std::string& path) override;
    void onWalkFinished() override;

    std::unique_ptr<LinkEngine> linkEngine; ///< From the start until the walk has ended.
    std::string linkSession;
};

} // namespace corvane
