#pragma once

#include "api/api_manager.h"
#include "corvane/listeners.h"
#include "loop/libuv_loop.h"

#include <map>

namespace corvane {

/// A private engine, for a session on a link beside that of the engine that owns it. It has threads of its
/// own and keeps nothing on disk. Used on the owner's main loop.
class LinkEngine final : private MultiListener {
public:
    /// Takes the owner's settings and proxy.
    explicit LinkEngine(ApiManager& owner);

    /// Ends the session and waits for the threads, which never wait for the owner's.
    ~LinkEngine() override;

    /// `finished` runs on the owner's main loop, possibly after this engine is gone.
    void run(const Action& action, Task finished);

private:
    void send(const Action& action, Task finished);
    void onActionFinish(std::shared_ptr<ActionData> action) override;

    Loop& ownerLoop;
    LibuvLoop loop;
    std::unique_ptr<ApiManager> api;
    std::map<const ActionData*, Task> completions; ///< Used on `loop` only.
};

} // namespace corvane
