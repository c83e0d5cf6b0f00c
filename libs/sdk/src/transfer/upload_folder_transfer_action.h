#pragma once

#include "transfer/folder_transfer_action.h"
#include "transfer/local_tree_walk.h"

namespace corvane {

/// Uploads a local folder with all below it. The cloud folder made for it becomes the action's node, whatever
/// the outcome.
class UploadFolderTransferAction final : public FolderTransferAction, private LocalTreeWalk::Listener {
public:
    UploadFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action);

    void start() override;
    void cancel(Error error) override;

private:
    void onFolderCreated(const NodePtr& folder) override;
    void onFileFound(const std::string& path, uint64_t size, Handle parent) override;
    void onEntryFailed(const std::string& path, Error error) override;
    void onFolderRefused(const std::string& path, Error error) override;
    void onWalkFinished() override { endListing(); }
    bool recordFile(const Transfer& transfer) override;

    const std::shared_ptr<LocalTreeWalk> walk;
};

} // namespace corvane
