#include "transfer/link_engine.h"

#include "api/network_manager.h"
#include "data/mutable_action_data.h"

#include <future>

namespace corvane {

LinkEngine::LinkEngine(ApiManager& owner) : ownerLoop(owner.getMainLoop()) {
    loop.start();
    api = std::make_unique<ApiManager>(static_cast<MultiListener&>(*this), loop, owner.getSettings(),
                                       ApiManager::Cache::InMemory);
    loop.post(
        [this, proxy = owner.getNetworkManager().getProxy()] { api->getNetworkManager().setProxy(proxy); });
}

LinkEngine::~LinkEngine() {
    std::promise<void> destroyed;
    send(std::make_shared<MutableActionData>(ActionType::Destroy), [&destroyed] { destroyed.set_value(); });
    destroyed.get_future().wait();
    loop.stop();
    loop.join();
}

void LinkEngine::run(const Action& action, Task finished) {
    send(action, [this, finished = std::move(finished)] { ownerLoop.post(finished); });
}

void LinkEngine::send(const Action& action, Task finished) {
    loop.post([this, action, finished = std::move(finished)] {
        completions.emplace(action.get(), finished);
        api->sendAction(action);
    });
}

void LinkEngine::onActionFinish(std::shared_ptr<ActionData> action) {
    if (const auto completion = completions.extract(action.get()))
        completion.mapped()();
}

} // namespace corvane
