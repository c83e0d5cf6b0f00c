#include "cloud/node_chain.h"

#include "cloud/cloud_manager.h"

namespace {

class ChainRun : public std::enable_shared_from_this<ChainRun> {
public:
    ChainRun(CloudManager& manager, NodeChain chain) : manager(manager), chain(std::move(chain)) {}

    void start() {
        if (chain.covers)
            manager.beginWork();
        startNext();
    }

private:
    void startNext() {
        if (!chain.pendingText.isEmpty())
            emit manager.setLoaderText(chain.pendingText + QString::number(chain.handles.size()) + ')');
        const auto node = manager.checkHandle(chain.handles.takeFirst(), chain.label);
        if (!node)
            return end();
        chain.step(*node, manager.onFinish(std::bind_front(&ChainRun::onStepDone, shared_from_this())));
    }

    void onStepDone(const Action& action) {
        if (failed(action)) {
            manager.showActionError(action);
            return end();
        }
        if (chain.afterEach)
            chain.afterEach(action);
        if (!chain.handles.isEmpty())
            return startNext();
        if (!chain.successText.isEmpty())
            emit manager.sendMessage(chain.successText);
        if (chain.afterLast)
            chain.afterLast(action);
        end();
    }

    void end() {
        if (chain.covers)
            manager.endWork();
    }

    CloudManager& manager;
    NodeChain chain;
};

} // namespace

void runChain(CloudManager& manager, NodeChain chain) {
    if (!chain.handles.isEmpty())
        std::make_shared<ChainRun>(manager, std::move(chain))->start();
}
