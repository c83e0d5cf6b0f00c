#pragma once

#include "api/api_manager.h"
#include "api/session.h"

namespace corvane {

class ExecutionManager;
class RequestChannel;

/// Holds the one session of an engine, and opens, loads and closes its cache. Main loop only.
///
/// Every completion is called once, also when the session has ended in the meantime; a `Task` may be empty.
class SessionManager {
public:
    SessionManager(ApiManager& api, RequestChannel& channel, ExecutionManager& execution);

    const Session& getSession() const { return session; }

    /// Over an earlier session, `reset` first.
    void startSession(Session newSession, Task done);
    /// Either key may be empty.
    void startLinkSession(std::string text, Bytes accountKey, Bytes linkRootKey, Task done);

    /// Forgets the session and fails all waiting requests with `Error::Forbidden`. The cache file stays.
    void reset(Task done = {});
    /// The same, but deletes the cache file.
    void logout(Task done = {});

    /// Loads the cached account and sets out to bring it up to date. False if it must be fetched instead.
    void loadCache(std::function<void(bool loaded)> done);

    void beginCloudTransaction();
    /// Commits the cache at `status`, and follows the service's events from there. `pollLink` may be empty.
    void endCloudTransaction(uint64_t status, std::string pollLink, Task done);

    enum class Load { First, Reload };

    /// The node tree can be used: starts what works on it, then tells the client.
    void announceAccountReady(Task done, Load load = Load::First);
    /// Stops what works on the node tree, which is about to be dropped.
    void suspendAccount();
    bool isAccountReady() const { return accountReady; }

private:
    void replaceSession(Session newSession);
    void endSession();
    void openCloud(Task done);
    void catchUp(std::function<void(bool)> done);
    void discardCache(Task done);

    /// A callback that goes on with `next`, or with `otherwise` if the session has changed by then.
    Task inThisSession(Task next, Task otherwise);

    ApiManager& api;
    RequestChannel& channel;
    ExecutionManager& execution;
    Session session;
    unsigned sessionChanges = 0;
    bool accountReady = false;
};

} // namespace corvane
