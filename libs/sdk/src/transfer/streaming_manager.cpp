#include "transfer/streaming_manager.h"

#include "corvane/log.h"
#include "data/mutable_action_data.h"
#include "transfer/streaming_channel.h"

namespace corvane {
namespace {

constexpr std::size_t maxCachedBlocks = 32;

/// Beyond this many, the channels that have nothing to do are closed.
constexpr std::size_t maxChannels = 256;

} // namespace

StreamingManager::StreamingManager(ApiManager& api) : api(api), cache(maxCachedBlocks) {
    LOG_DEBUG("[strman] Streaming manager ready");
}

StreamingManager::~StreamingManager() {
    LOG_DEBUG("[stman] Deleting streaming manager");
}

void StreamingManager::processStreaming(const Action& action, Task done) {
    LOG_DEBUG("[stman] New streaming received");
    if (channels.size() > maxChannels)
        std::erase_if(channels, [](const auto& entry) { return entry.second->isIdle(); });

    const Handle node = action->getLink() ? 0 : action->getNodeHandle();
    std::shared_ptr<StreamingChannel>& channel =
        channels[{node, action->getPublicKey(), action->getLinkKey()}];
    if (channel) {
        LOG_DEBUG("[stman] Reusing an existing streaming channel");
    } else {
        LOG_DEBUG("[stman] Creating new streaming channel");
        channel = std::make_shared<StreamingChannel>(api, cache, ++lastChannelId);
    }
    channel->processStreaming(action, std::move(done));
}

void StreamingManager::reset() {
    for (const auto& [file, channel] : std::exchange(channels, {}))
        channel->cancel();
    cache.clear();
}

} // namespace corvane
