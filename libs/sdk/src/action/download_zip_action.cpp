#include "action/action_processor_directory.h"
#include "action/download_source.h"
#include "action/node_processor.h"
#include "transfer/transfer_manager.h"

namespace corvane {
namespace {

class DownloadZipAction final : public ExistingNodeProcessor {
public:
    using ExistingNodeProcessor::ExistingNodeProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() && action->getName();
    }

    void processNode(const Action& action, NodePtr node) override {
        setDownloadSource(*action, node);
        api.getTransferManager().processTransferAction(action, *this);
    }
};

} // namespace

void addDownloadZipAction(ActionProcessorDirectory& directory) {
    directory.add<DownloadZipAction>(ActionType::DownloadZip);
}

} // namespace corvane
