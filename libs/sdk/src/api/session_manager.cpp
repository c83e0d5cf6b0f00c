#include "api/session_manager.h"

#include "api/key_rewriter.h"
#include "backup/backup_manager.h"
#include "cloud/cloud.h"
#include "corvane/log.h"
#include "event/event_feed.h"
#include "execution/execution_manager.h"
#include "execution/request_channel.h"
#include "transfer/streaming_manager.h"
#include "transfer/transfer_manager.h"

namespace corvane {
namespace {

void complete(const Task& done) {
    if (done)
        done();
}

} // namespace

SessionManager::SessionManager(ApiManager& api, RequestChannel& channel, ExecutionManager& execution)
    : api(api), channel(channel), execution(execution) {}

void SessionManager::startSession(Session newSession, Task done) {
    replaceSession(std::move(newSession));
    openCloud(inThisSession(
        [this, done] {
            channel.setSession(session.text);
            api.getEventFeed().setSession(session.text);
            complete(done);
        },
        done));
}

void SessionManager::startLinkSession(std::string text, Bytes accountKey, Bytes linkRootKey, Task done) {
    replaceSession({.text = std::move(text),
                    .accountKey = std::move(accountKey),
                    .linkRootKey = std::move(linkRootKey)});
    openCloud(inThisSession(
        [this, done] {
            channel.setLinkSession(session.text);
            complete(done);
        },
        done));
}

void SessionManager::openCloud(Task done) {
    const Task setAccessLevel = [this, done] {
        api.getCloud().setAccessLevel(session.accessLevel);
        complete(done);
    };
    api.getCloud().initialize(session.accountKey, session.accountFingerprintKey, session.linkRootKey,
                              session.accountPrivateKey, session.text, session.accountHandle,
                              session.cryptoScheme, inThisSession(setAccessLevel, done));
}

void SessionManager::reset(Task done) {
    endSession();
    api.getCloud().reset(std::move(done));
}

void SessionManager::logout(Task done) {
    LOG_DEBUG("[mngr] Logging out");
    endSession();
    api.getCloud().remove(std::move(done));
}

void SessionManager::endSession() {
    api.getTransferManager().reset();
    api.getStreamingManager().reset();
    replaceSession({});
    api.getEventFeed().reset();
    channel.reset();
    execution.failLocalRequests();
    suspendAccount();
}

void SessionManager::replaceSession(Session newSession) {
    ++sessionChanges;
    session = std::move(newSession);
    api.getKeyRewriter().reset();
}

Task SessionManager::inThisSession(Task next, Task otherwise) {
    return [this, changes = sessionChanges, next = std::move(next), otherwise = std::move(otherwise)] {
        complete(changes == sessionChanges ? next : otherwise);
    };
}

void SessionManager::loadCache(std::function<void(bool)> done) {
    LOG_DEBUG("[mngr] Loading account cache");
    if (!api.getCloud().isInitialized()) {
        LOG_DEBUG("[mngr] No account cache available");
        return done(false);
    }
    api.getCloud().loadCache([this, changes = sessionChanges, done](bool loaded) {
        if (changes != sessionChanges)
            done(false);
        else if (loaded)
            catchUp(done);
        else
            discardCache(std::bind_front(done, false));
    });
}

void SessionManager::catchUp(std::function<void(bool)> done) {
    const uint64_t status = api.getCloud().getAccountStatus();
    api.getEventFeed().setAccountState(status, {});
    LOG_DEBUG("[mngr] Account cache loaded OK");
    if (status == 0)
        return announceAccountReady(std::bind_front(done, true));
    api.getEventFeed().requestEvents();
    done(true);
}

void SessionManager::discardCache(Task done) {
    LOG_ERROR("[mngr] Error loading account cache");
    api.getCloud().remove(inThisSession([this, done] { openCloud(done); }, done));
}

void SessionManager::beginCloudTransaction() {
    api.getCloud().beginTransaction();
}

void SessionManager::endCloudTransaction(uint64_t status, std::string pollLink, Task done) {
    if (session.text.empty())
        return complete(done);
    const Task follow = [this, status, pollLink = std::move(pollLink), done] {
        api.getEventFeed().setAccountState(status, pollLink);
        complete(done);
    };
    api.getCloud().endTransaction(status, inThisSession(follow, done));
}

void SessionManager::announceAccountReady(Task done, Load load) {
    if (session.text.empty())
        return complete(done);
    accountReady = true;
    api.getBackupManager().start();
    if (load == Load::Reload) {
        LOG_DEBUG("[mngr] Full reload finished");
        api.raiseEvent(EventType::ReloadFinished);
    }
    LOG_DEBUG("[mngr] Account ready");
    api.raiseEvent(EventType::AccountReady);
    complete(done);
}

void SessionManager::suspendAccount() {
    accountReady = false;
    api.getBackupManager().stop();
}

} // namespace corvane
