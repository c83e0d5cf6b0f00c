#pragma once

#include "corvane/corvane.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <ostream>

namespace corvane {

inline void PrintTo(const Error& error, std::ostream* out) {
    *out << error.getCode() << " (" << error.getMessage() << ')';
}

} // namespace corvane

namespace corvane::test {

using ActionPtr = std::shared_ptr<ActionData>;
using EventPtr = std::shared_ptr<EventData>;

/// Keeps the events of an SDK object for the test to wait for.
class EventRecorder : public EventListener {
public:
    using Filter = std::function<bool(const EventData&)>;

    /// Takes the oldest event of that type that passes the filter, waiting for one; throws if none comes.
    EventPtr take(EventType type, const Filter& filter = {});

    /// How many of that type have come and not been taken.
    std::size_t count(EventType type) const;
    void clear();

private:
    void onEvent(EventPtr event) override;

    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::deque<EventPtr> events;
};

/// One SDK object with a cache folder of its own. Listeners run on the SDK's thread.
///
///     const auto folder = client.ok(&Corvane::createFolder, client.root(), "Letters");
///     EXPECT_EQ(client.error(&Corvane::renameNode, 12345, "x"), Error::NotFound);
///     client->uploadFile(..., &listenerOfYourOwn);
class Client {
public:
    /// Nobody is signed in. An empty base path in `settings` becomes a temporary folder.
    explicit Client(CorvaneSettings settings);

    Corvane& sdk() { return *corvane; }
    Corvane* operator->() { return corvane.get(); }

    /// Starts an operation, given all its arguments but the listener; `await` gives the finished action.
    template <class Operation, class... Arguments>
    std::future<ActionPtr> start(Operation operation, Arguments&&... arguments) {
        const auto promise = std::make_shared<std::promise<ActionPtr>>();
        auto future = promise->get_future();
        std::invoke(operation, *corvane, std::forward<Arguments>(arguments)...,
                    whenFinished([promise](ActionPtr action) { promise->set_value(std::move(action)); }));
        return future;
    }

    /// Waits for the finish, whatever the outcome.
    template <class... Arguments>
    ActionPtr call(Arguments&&... arguments) {
        return await(start(std::forward<Arguments>(arguments)...));
    }

    /// Throws unless the operation succeeds.
    template <class... Arguments>
    ActionPtr ok(Arguments&&... arguments) {
        return succeeded(call(std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    Error error(Arguments&&... arguments) {
        return call(std::forward<Arguments>(arguments)...)->getError();
    }

    /// Resumes a saved session, and loads the cloud.
    void resume(std::string saved);

    /// After a sign-in: fetches the nodes and waits until the account is ready.
    void loadCloud();

    Handle root(NodeType type = NodeType::CloudRoot);

    /// Destroys the SDK object. `reopen` makes a new one on the same folder, with nobody signed in.
    void close();
    void reopen();

    /// As a new run of the program: closes, reopens and resumes `session`.
    void restart();

    const CorvaneSettings& getSettings() const { return settings; }

    EventRecorder events;
    std::string session; ///< The one last resumed.

private:
    static ActionPtr succeeded(ActionPtr action);

    TempFolder folder;
    CorvaneSettings settings;
    std::unique_ptr<Corvane> corvane;
};

} // namespace corvane::test
