#include "corvane/node_data.h"
#include "transfer/single_transfer_action.h"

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
        return nullptr;

    case ActionType::Download:
        if (action->getLink() && (type == NodeType::Folder || type == NodeType::Share))
            return nullptr;
        if (action->getLink() || action->getNode()->isFile())
            return std::make_shared<SingleTransferAction>(owner, api, action, TransferDirection::Download);
        return nullptr;

    default: return nullptr;
    }
}

} // namespace corvane
