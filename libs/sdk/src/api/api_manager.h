#pragma once

#include "action/action.h"
#include "corvane/event_type.h"
#include "corvane/task_manager.h"
#include "corvane/types.h"

#include <map>

namespace corvane {

class BackupManager;
class Cloud;
class CorvaneSettings;
class CryptoManager;
class EventFeed;
class FilesystemModule;
class HttpModule;
class KeyRewriter;
class Loop;
class MetadataManager;
class MultiListener;
class NetworkManager;
class Request;
class SessionManager;
class StreamingManager;
class TransferManager;
class ZipModule;
struct Deployment;
struct Session;

/// The engine of one SDK object: it owns the worker loops, modules and managers, and is how actions and
/// requests reach them. It knows no facade.
///
/// It is built and destroyed on its owner's thread; all else happens on the main loop. To end it, run a
/// DESTROY action to its finish, stop and join the main loop, then destroy it.
class ApiManager {
public:
    enum class Cache { OnDisk, InMemory };

    /// `target` hears every report and event, on `mainLoop`, which must be running. Both outlive the manager.
    ApiManager(MultiListener& target, Loop& mainLoop, const CorvaneSettings& settings,
               Cache cache = Cache::OnDisk);
    ~ApiManager();

    /// Gives the action its id and runs it.
    void sendAction(const Action& action);

    /// Sends a network request in the next batch and applies its response; only applies a local request.
    /// `finished`, if given, is called once when the request is over; its action then holds the outcome.
    void sendRequest(std::shared_ptr<Request> request, Task finished = {});

    /// Refuses all later requests, so that what is still under way cannot start anything new.
    void close();

    /// Tells the client's event listeners.
    void onEvent(std::shared_ptr<EventData> event);
    void raiseEvent(EventType type);

    /// Names this engine to the service: the client id of its requests.
    uint64_t getInstanceId() const;

    Loop& getMainLoop() const;
    const CorvaneSettings& getSettings() const;
    const Deployment& getDeployment() const;
    const Session& getSession() const;

    Cloud& getCloud() const;
    CryptoManager& getCryptoManager() const;
    FilesystemModule& getFilesystem() const;
    HttpModule& getHttp() const;
    ZipModule& getZip() const;

    SessionManager& getSessionManager() const;
    BackupManager& getBackupManager() const;
    EventFeed& getEventFeed() const;
    KeyRewriter& getKeyRewriter() const;
    NetworkManager& getNetworkManager() const;
    TransferManager& getTransferManager() const;
    MetadataManager& getMetadataManager() const;
    StreamingManager& getStreamingManager() const;

    /// The last successful GET_INBOX_INFO on each link text. It outlasts sessions.
    std::map<std::string, Action>& getInboxLinks() const;

private:
    struct Components;
    std::unique_ptr<Components> components;
};

} // namespace corvane
