#pragma once

#include "corvane/corvane.h"

#include <filesystem>
#include <future>

namespace corvane::bench {

using ActionPtr = std::shared_ptr<ActionData>;

/// Throws unless the action has succeeded.
ActionPtr succeeded(ActionPtr action);

/// An SDK object whose operations can be waited for. Its folder holds the cache and the last session.
class Client {
public:
    /// The service is the one that `CORVANE_DEPLOYMENT` names.
    explicit Client(std::filesystem::path folder);

    /// Both load the cloud: from the service with a new session, or from the cache with the last one.
    void signIn(const std::string& email, const std::string& password);
    void resume();

    /// Starts an operation, given all its arguments but the listener.
    template <class Operation, class... Arguments>
    std::future<ActionPtr> start(Operation operation, const Arguments&... arguments) {
        const auto promise = std::make_shared<std::promise<ActionPtr>>();
        std::invoke(operation, sdk, arguments...,
                    whenFinished([promise](ActionPtr action) { promise->set_value(std::move(action)); }));
        return promise->get_future();
    }

    /// Waits for an operation, and throws if it fails.
    template <class... Arguments>
    ActionPtr run(const Arguments&... arguments) {
        return succeeded(start(arguments...).get());
    }

    /// The node at a path of the drive.
    Handle find(const std::string& path);

    /// Waits for the one backup run that the scheduler makes in this client's life.
    ActionPtr awaitBackup();

private:
    struct Listener : MultiListener {
        void onEvent(std::shared_ptr<EventData> event) override;
        void onActionFinish(ActionPtr action) override;

        std::promise<void> accountReady;
        std::promise<ActionPtr> backupFinished;
    };

    void loadCloud();
    std::filesystem::path sessionFile() const { return folder / "session"; }

    const std::filesystem::path folder;
    Listener listener;
    Corvane sdk;
};

} // namespace corvane::bench
