#include "action/action_processor_directory.h"
#include "action/download_source.h"
#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "transfer/streaming_manager.h"

namespace corvane {
namespace {

class StreamAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getNodeHandle() || action->getLink();
    }

    void process(const Action& action) override {
        if (action->getLink())
            readLink(action);
        else
            api.getCloud().getNodeById(action->getNodeHandle(), step(&StreamAction::readNode, action));
    }

    void readLink(const Action& action) {
        if (!parsePublicLink(*action) || NodeType{action->getNumber()} != NodeType::File)
            return finish(action, Error::WrongParameters);
        api.getStreamingManager().processStreaming(action, finishing(action));
    }

    void readNode(const Action& action, NodePtr node) {
        if (!node)
            return finish(action, Error::NotFound);
        if (node->isNotFile())
            return finish(action, Error::WrongParameters);
        setDownloadSource(*action, node);
        api.getStreamingManager().processStreaming(action, finishing(action));
    }
};

} // namespace

void addStreamAction(ActionProcessorDirectory& directory) {
    directory.add<StreamAction>(ActionType::Stream);
}

} // namespace corvane
