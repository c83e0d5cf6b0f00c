#include "api/api_manager.h"

#include "api/key_rewriter.h"
#include "api/network_manager.h"
#include "api/session_manager.h"
#include "api/version.h"
#include "backup/backup_manager.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "corvane/settings.h"
#include "crypto/crypto_manager.h"
#include "crypto/cryptopp_crypto.h"
#include "data/mutable_event_data.h"
#include "database/sqlite_database.h"
#include "event/event_feed.h"
#include "execution/execution_manager.h"
#include "execution/request_channel.h"
#include "filesystem/filesystem_module.h"
#include "loop/libuv_loop.h"
#include "metadata/metadata_manager.h"
#include "transfer/streaming_manager.h"
#include "transfer/transfer_manager.h"
#include "zip/rilo_zip.h"

namespace corvane {
namespace {

/// A loop that runs from its construction.
class WorkerLoop {
public:
    WorkerLoop() { loop.start(); }

    Loop* get() { return &loop; }

    /// Runs what is queued and ends the thread.
    void finish() {
        loop.stop();
        loop.join();
    }

private:
    LibuvLoop loop;
};

/// Six random bytes between two that stay 0.
uint64_t drawInstanceId(const CryptoModule& crypto) {
    std::array<uint8_t, 6> bytes{};
    crypto.generateRandomBytes(bytes);
    uint64_t id = 0;
    for (const uint8_t byte : bytes)
        id = (id | byte) << CHAR_BIT;
    return id;
}

} // namespace

/// Each member may use those above it.
struct ApiManager::Components final : RequestChannel::Owner {
    Components(ApiManager& api, MultiListener& target, Loop& mainLoop, const CorvaneSettings& settings,
               Cache cache)
        : api(api), target(target), mainLoop(mainLoop), settings(settings), cache(cache) {}

    ~Components() {
        network.close();
        for (WorkerLoop* loop : {&httpLoop, &cryptoLoop, &databaseLoop, &zipLoop, &filesystemLoop})
            loop->finish();
    }

    void onBatchRefused() override {
        sessions.logout();
        api.raiseEvent(EventType::LoggedOut);
    }

    ApiManager& api;
    MultiListener& target;
    Loop& mainLoop;
    const CorvaneSettings settings;
    const Cache cache;
    const Deployment& deployment = settings.getDeployment();
    bool isClosed = false;

    WorkerLoop httpLoop, cryptoLoop, databaseLoop, zipLoop, filesystemLoop;

    NetworkManager network{api, *httpLoop.get(), mainLoop, settings};
    SQLiteDatabase cacheDatabase{databaseLoop.get(), &mainLoop};
    RiloZip zip{zipLoop.get(), &mainLoop, settings.getDisk()};
    CryptoppCrypto crypto{cryptoLoop.get(), &mainLoop};
    CryptoManager cryptoManager{crypto, deployment.updatePublicKey};
    // After the schemes, since its workers use them until it is destroyed.
    FilesystemModule filesystem{filesystemLoop.get(), &mainLoop, settings.getDisk()};
    const uint64_t instanceId = drawInstanceId(crypto);

    Cloud cloud{&cryptoManager, cache == Cache::OnDisk ? &cacheDatabase : nullptr, &mainLoop,
                settings.getBasePath()};
    std::map<std::string, Action> inboxLinks;
    RequestChannel channel{*this, network.getHttp(), deployment};
    ExecutionManager execution{api, target};
    EventFeed eventFeed{api, channel, execution};
    BackupManager backups{cloud, mainLoop, api, settings.getClock()};
    KeyRewriter keyRewriter{api};
    TransferManager transfers{api};
    MetadataManager metadata{api};
    StreamingManager streaming{api};
    SessionManager sessions{api, channel, execution};
};

ApiManager::ApiManager(MultiListener& target, Loop& mainLoop, const CorvaneSettings& settings, Cache cache) {
    LOG_INFO("Initializing CORVANE SDK version {} ({} - {})", sdkVersion, getBuildId(), getBuildType());
    components = std::make_unique<Components>(*this, target, mainLoop, settings, cache);
    addAllActions(components->execution.getDirectory());
}

ApiManager::~ApiManager() = default;

void ApiManager::sendAction(const Action& action) {
    static std::atomic<int32_t> lastId = 0; // One sequence for all engines of the process.
    action->setId(++lastId);
    components->execution.enqueueAction(action);
}

void ApiManager::sendRequest(std::shared_ptr<Request> request, Task finished) {
    auto networkRequest = std::dynamic_pointer_cast<NetworkRequest>(request);
    if (components->isClosed) {
        components->execution.enqueueApiRequest(request, std::move(finished));
        getMainLoop().post([request] { request->fail(Error::Forbidden); });
    } else if (networkRequest) {
        components->execution.enqueueApiRequest(std::move(request), std::move(finished));
        components->channel.send(std::move(networkRequest));
    } else {
        components->execution.enqueueLocalRequest(std::move(request), std::move(finished));
    }
}

void ApiManager::close() {
    components->isClosed = true;
    components->transfers.close();
}

void ApiManager::onEvent(std::shared_ptr<EventData> event) {
    components->target.onEvent(std::move(event));
}

void ApiManager::raiseEvent(EventType type) {
    onEvent(std::make_shared<MutableEventData>(type));
}

uint64_t ApiManager::getInstanceId() const {
    return components->instanceId;
}

Loop& ApiManager::getMainLoop() const {
    return components->mainLoop;
}

const CorvaneSettings& ApiManager::getSettings() const {
    return components->settings;
}

const Deployment& ApiManager::getDeployment() const {
    return components->deployment;
}

const Session& ApiManager::getSession() const {
    return components->sessions.getSession();
}

Cloud& ApiManager::getCloud() const {
    return components->cloud;
}

CryptoManager& ApiManager::getCryptoManager() const {
    return components->cryptoManager;
}

FilesystemModule& ApiManager::getFilesystem() const {
    return components->filesystem;
}

HttpModule& ApiManager::getHttp() const {
    return components->network.getHttp();
}

ZipModule& ApiManager::getZip() const {
    return components->zip;
}

SessionManager& ApiManager::getSessionManager() const {
    return components->sessions;
}

BackupManager& ApiManager::getBackupManager() const {
    return components->backups;
}

EventFeed& ApiManager::getEventFeed() const {
    return components->eventFeed;
}

KeyRewriter& ApiManager::getKeyRewriter() const {
    return components->keyRewriter;
}

std::map<std::string, Action>& ApiManager::getInboxLinks() const {
    return components->inboxLinks;
}

TransferManager& ApiManager::getTransferManager() const {
    return components->transfers;
}

StreamingManager& ApiManager::getStreamingManager() const {
    return components->streaming;
}

MetadataManager& ApiManager::getMetadataManager() const {
    return components->metadata;
}

NetworkManager& ApiManager::getNetworkManager() const {
    return components->network;
}

} // namespace corvane
