#pragma once

#include "action/action.h"
#include "corvane/task_manager.h"
#include "transfer/block_cache.h"

#include <map>
#include <tuple>

namespace corvane {

class ApiManager;
class StreamingChannel;

/// Reads byte ranges of cloud files into memory, through one channel for each file. Its downloads are not the
/// transfer manager's: they are neither listed nor cancelled. Main loop only.
class StreamingManager {
public:
    explicit StreamingManager(ApiManager& api);
    ~StreamingManager();

    /// Fills the action's stream data with the bytes from its start offset up to its value, or up to the end
    /// of the file. `done` is called once, maybe at once; after a failure the action has an error and no
    /// data.
    void processStreaming(const Action& action, Task done);

    /// Ends every read with `Error::Cancelled`, and forgets all addresses and blocks.
    void reset();

private:
    /// A node's handle or a link's identifier, and the key: what a wrong key gives must serve no other read.
    using FileId = std::tuple<Handle, OptionalBytes, OptionalBytes>;

    ApiManager& api;
    BlockCache cache;
    std::map<FileId, std::shared_ptr<StreamingChannel>> channels;
    uint64_t lastChannelId = 0;
};

} // namespace corvane
