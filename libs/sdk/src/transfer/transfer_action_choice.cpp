#include "corvane/node_data.h"
#include "transfer/backup_transfer_actions.h"
#include "transfer/download_folder_link_transfer_action.h"
#include "transfer/download_folder_transfer_action.h"
#include "transfer/single_transfer_action.h"
#include "transfer/upload_folder_transfer_action.h"
#include "transfer/zip_transfer_actions.h"

namespace corvane {

std::shared_ptr<TransferActionProcessor> chooseTransferAction(ActionProcessor& owner, ApiManager& api,
                                                              const Action& action) {
    // The first number is the type of the local path of an upload, or of the node behind a link.
    const NodeType type{action->getNumber()};
    switch (action->getType()) {
    case ActionType::Upload:
    case ActionType::UploadToRecord:
        if (type == NodeType::File)
            return std::make_shared<SingleTransferAction>(owner, api, action, TransferDirection::Upload);
        return std::make_shared<UploadFolderTransferAction>(owner, api, action);

    case ActionType::Download:
        if (action->getLink() && (type == NodeType::Folder || type == NodeType::Share))
            return std::make_shared<DownloadFolderLinkTransferAction>(owner, api, action);
        if (action->getLink() || action->getNode()->isFile())
            return std::make_shared<SingleTransferAction>(owner, api, action, TransferDirection::Download);
        return std::make_shared<DownloadFolderTransferAction>(owner, api, action);

    case ActionType::DownloadZip:
        if (action->getNode()->isFile())
            return std::make_shared<ZipSingleDownloadTransferAction>(owner, api, action);
        return std::make_shared<ZipDownloadFolderTransferAction>(owner, api, action);

    case ActionType::Backup:
        if (type == NodeType::File)
            return std::make_shared<BackupFileTransferAction>(owner, api, action);
        return std::make_shared<BackupFolderTransferAction>(owner, api, action);

    default: return nullptr;
    }
}

} // namespace corvane
