#pragma once

#include "transfer/cloud_tree_walk.h"
#include "transfer/folder_transfer_action.h"

namespace corvane {

/// Downloads the action's node, with all below it, as the local folder of the action's name.
class DownloadFolderTransferAction : public FolderTransferAction, private CloudTreeWalk::Listener {
public:
    DownloadFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action);
    ~DownloadFolderTransferAction() override;

    void start() override;
    void cancel(Error error) override;

protected:
    /// For a tree that comes from elsewhere than the engine's own model. `logTag` is a literal.
    void startWalk(NodePtr top, CloudTreeWalk::Lister lister, std::string_view logTag);

    void onFileFound(const NodePtr& file, const std::string& path) override;

private:
    void onFolderFound(const std::string& path, bool isEmpty, Task proceed) override;
    void enterFolder(const std::string& path, const Task& proceed, bool exists);
    void onWalkFailed(Error error) override { cancel(error); }
    void onWalkFinished() override { endListing(); }

    std::shared_ptr<CloudTreeWalk> walk;
};

} // namespace corvane
